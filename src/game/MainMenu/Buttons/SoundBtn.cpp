/*
 * Switches the sound setting and shows a cross over the speaker while it is off. The cross is
 * requested only after the button has loaded, because it goes into contents that do not exist
 * earlier.
 */
#include "game/MainMenu/Buttons/SoundBtn.h"

#include "game/Main.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/Ustawienia/UserSettings.h"

namespace game {

SoundBtn::SoundBtn(bool soundOn) : SmButton("MainMenu/przyciski/sound"), _soundOn(soundOn) {
  triggerFun = {this, &SoundBtn::toggle};
  onLoaded({this, &SoundBtn::loadCross});
}

void SoundBtn::loadCross() {
  Menu::assetColection().LoadTexture("MainMenu/przyciski/soundOff",
                                     {this, &SoundBtn::crossArrived});
}

void SoundBtn::crossArrived(const base::Ref<AtfLoadedData>& data) {
  _cross = data->CreateImageFromTexture();
  _cross->visible = !_soundOn;
  mContents()->addChild(_cross);
}

void SoundBtn::toggle() {
  // Until the cross has arrived a tap changes nothing, neither the setting nor the picture.
  if (_cross) {
    _soundOn = !_soundOn;
    Main::SETTINGS->setSound(_soundOn);
    _cross->visible = !_soundOn;
  }
}

} // namespace game
