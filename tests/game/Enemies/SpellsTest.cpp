/*
 * Casts the four spells, by rocket or straight through SpellFactory, and checks what they do to
 * the camera, the scene, the hammer, the menu and the sounds. A fixed random number selects the
 * spell, and the table of spells holds what to expect from it. Most checks compare with values
 * taken before the cast, so the effects have to be gone again before the next spell of a loop
 * begins. RocketSign checks the warning picture for a rocket outside the screen.
 */
#include "EnemyTest.h"
#include "game/Enemies/EnemiesSpells/SpellBase.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/Main.h"
#include "game/MainMenu/Menu.h"
#include "game/SceneExtensions/WHoverController.h"
#include "game/Utils/MyTimer.h"
#include "runtime/Random.h"
#include "ui/Image.h"

namespace game {
namespace {

// One row of expectations; the tests run the same steps for every row.
struct Spell {
  const char* name;
  /// The lowest random number that draws it.
  double draw;
  // The colour that the head of the rocket carrying it must have.
  scene::Color color;
  // How long it blocks the next cast, counted in frames from the rocket's arrival until CanSpell()
  // is true again.
  int frames;
  /// What a drag of the camera does, as a share of the usual.
  double dragShare;
  // Asks the game whether this spell is in force now, so that a test can also show that the others
  // are not.
  std::function<bool()> acts;
};

// The draws split the range from 0 to 1 into quarters. Tests pick rows by position, spells[0] for
// the direction and spells[2] for the whirl, so a new order would change what they test.
const Spell spells[] = {
    {"dir", 0, 0xFF0000, 300, -1, &SpellFactory::DirectionChange},
    {"slow", 0.25, 0x1EFF00, 250, 0.25, [] { return SpellFactory::SlowDownNumber() != 1; }},
    {"twirl", 0.5, 0xFFFFFF, 300, 1, [] { return SpellFactory::PanAngle() != 0; }},
    {"freeze", 0.75, 0x00FFDE, 250, 0, &SpellFactory::Freeze},
};

class Spells : public EnemyTest {
protected:
  static void draw(const Spell& spell) {
    // The number is copied into the source, which goes on returning it until the next draw()
    // replaces it.
    runtime::setRandomSource([draw = spell.draw] { return draw; });
  }

  /// Returns in the frame in which the rocket arrives.
  void sendRocket(const Spell& spell) {
    draw(spell);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(runUntilGone(spawn(kinds::rocket, throughTheCentre)));
  }

  double panOfADrag() {
    // A drag leaves the camera turned, so the result is the change from where it stood and not the
    // angle itself.
    const double before = World::HoverCam->panAngle();
    game().drag({600, 300}, {700, 300});
    return World::HoverCam->panAngle() - before;
  }

  /// The rings, the patch and the ice.
  static std::size_t effectMeshes() {
    // Only direct children are looked at, and lasting meshes count too, so the number means
    // something only beside one taken earlier.
    const auto isMesh = [](const auto& node) { return dynamic_cast<scene::Mesh*>(node.get()); };
    return std::ranges::count_if(World::scene->children(), isMesh) +
           std::ranges::count_if(Mlotek::MlotMesh()->children(), isMesh);
  }

  static std::string picture(const Spell& spell) {
    return std::string("MainMenu/spels/explosion/") + spell.name;
  }
};

TEST_F(Spells, EachIsBroughtByARocketActsForItsTimeAndLeavesNothing) {
  const double usualPan = panOfADrag();
  // With a usual pan of 0 every share of it would be 0 as well, and the drag check below could not
  // tell the spells apart.
  ASSERT_NE(usualPan, 0);
  const std::size_t usualMeshes = effectMeshes();
  for (const Spell& spell : spells) {
    SCOPED_TRACE(spell.name);
    sendRocket(spell);
    const int start = game().frame();
    game().frames(5);
    EXPECT_TRUE(shows(picture(spell)));
    EXPECT_THAT(sounds(),
                testing::Contains(std::string("/music/inne/spell/") + spell.name + ".mp3"));
    EXPECT_GT(effectMeshes(), usualMeshes);
    // Ice belongs to the freeze alone; for the other three both sides must be false.
    EXPECT_EQ(shows("MainMenu/spels/ice"), SpellFactory::Freeze());
    // With a usual pan of 8, say, the four spells would give -8, 2, 8 and 0.
    EXPECT_NEAR(panOfADrag(), usualPan * spell.dragShare, 0.01);
    for (const Spell& other : spells) {
      // Rows are compared by address, so exactly one of the four queries may be true.
      EXPECT_EQ(other.acts(), &other == &spell) << other.name;
    }

    ASSERT_TRUE(game().runUntil(&SpellFactory::CanSpell));
    // The five frames and the drag above lie after start and so count towards the spell's time.
    EXPECT_NEAR(game().frame() - start, spell.frames, 1);
    // CanSpell() turns true before the last effects have to be gone; these frames let them finish.
    game().frames(30);
    EXPECT_FALSE(spell.acts());
    EXPECT_FALSE(shows("MainMenu/spels/ice"));
    EXPECT_EQ(effectMeshes(), usualMeshes);
  }
}

TEST_F(Spells, EachRocketShowsItsOwnSpellAndOnlyTheFirstIsCast) {
  std::vector<Malpa*> rockets;
  for (const Spell& spell : spells) {
    // The draw comes before the spawn because a rocket has its spell, and the colour of its head,
    // from the start.
    draw(spell);
    rockets.push_back(&spawn(kinds::rocket, throughTheCentre));
    game().frames(2);
  }
  for (std::size_t i = 0; i < rockets.size(); ++i) {
    EXPECT_EQ(meshes(*rockets[i], "head").at(0)->colorMaterial()->color, spells[i].color);
  }
  // The last rocket follows the first by only a few frames, so all four have arrived while the
  // first spell still runs, and the later three must have changed nothing.
  ASSERT_TRUE(runUntilGone(*rockets.back()));
  for (const Spell& spell : spells) {
    EXPECT_EQ(spell.acts(), &spell == &spells[0]) << spell.name;
  }
}

TEST_F(Spells, RocketsInFlightShareOneMotorThatStopsWhenTheFirstOfThemArrives) {
  const std::string motor = "/music/inne/rocket/1.mp3";
  Malpa& near = spawn(kinds::rocket, throughTheCentre);
  Malpa& far = spawn(kinds::rocket);
  game().frames(5);
  EXPECT_EQ(playing(motor), 1);
  ASSERT_TRUE(runUntilGone(near));
  // Shows that the second rocket is still flying, so the silence comes from the first one's
  // arrival.
  ASSERT_TRUE(far.hasEntered());
  EXPECT_EQ(playing(motor), 0);
}

TEST_F(Spells, OneThatIsCastAgainAtOnceKeepsItsEffect) {
  for (const Spell& spell : spells) {
    SCOPED_TRACE(spell.name);
    draw(spell);
    std::vector<std::size_t> shown;
    for (int cast = 0; cast < 2; ++cast) {
      SpellFactory::ThrowSpell(SpellFactory::GetRandomSpell());
      game().frames(100);
      EXPECT_TRUE(spell.acts());
      shown.push_back(effectMeshes());
      // The second cast follows in the very frame in which the first allows it, without the 30
      // frames that other tests leave for clearing up.
      ASSERT_TRUE(game().runUntil(&SpellFactory::CanSpell));
    }
    // Fewer meshes would mean that the end of the first cast took away those of the second; more,
    // that leftovers had piled up.
    EXPECT_EQ(shown[1], shown[0]);
    game().frames(30);
  }
}

/// How each mesh in the scene and on the hammer stands and shows, and how far the heroine is spun.
std::string describeEffects() {
  // Text makes whole casts easy to compare and a difference readable. The stream's default of six
  // significant digits also hides tiny rounding differences.
  std::ostringstream text;
  for (const scene::Node* parent :
       std::initializer_list<const scene::Node*>{World::scene.get(), Mlotek::MlotMesh().get()}) {
    for (const auto& child : parent->children()) {
      if (const auto* mesh = dynamic_cast<const scene::Mesh*>(child.get())) {
        const base::Vec3 rotation = mesh->rotation();
        text << mesh->name << ' ' << mesh->position().y << ' ' << rotation.y << ' '
             << mesh->scaleX() << ' ' << mesh->scaleZ() << ' ' << mesh->material->alpha();
        // Only a mesh with a texture material has a threshold to write.
        if (const auto texture = mesh->textureMaterial()) {
          text << ' ' << texture->alphaThreshold();
        }
        text << '\n';
      }
    }
  }
  text << SpellFactory::PanAngle();
  return text.str();
}

TEST_F(Spells, OneCastAgainAfterItHasEndedPlaysItsEffectsFromTheStartAgain) {
  for (const Spell& spell : spells) {
    SCOPED_TRACE(spell.name);
    draw(spell);
    std::array<std::vector<std::string>, 2> casts;
    for (std::vector<std::string>& seen : casts) {
      SpellFactory::ThrowSpell(SpellFactory::GetRandomSpell());
      // The waits add up: the effects are described 1, 25 and 150 frames after the cast.
      for (const int frames : {1, 24, 125}) {
        game().frames(frames);
        seen.push_back(describeEffects());
      }
      ASSERT_TRUE(game().runUntil(&SpellFactory::CanSpell));
      game().frames(30);
    }
    EXPECT_EQ(casts[1], casts[0]);
  }
}

TEST_F(Spells, TheWhirlTurnsTheHeroineFiveTimesAndBack) {
  sendRocket(spells[2]);
  const double facing = Mlotek::instance()->RotationY();
  Main::PauseApplication();
  // The pause is longer than the whirl's 300 frames, so a whirl that ran on through it would be
  // over by now.
  game().frames(500);
  Main::ResumeApplication();
  game().frames(150);
  // After 150 of 300 frames, half of five turns are done: 5 * 360 / 2 = 900 degrees.
  EXPECT_NEAR(Mlotek::instance()->RotationY() - facing, 900, 50);
  game().frames(155);
  // At 305 frames the angle itself must be the old one again, not one that is whole turns larger.
  EXPECT_NEAR(Mlotek::instance()->RotationY(), facing, 0.01);
}

TEST_F(Spells, TheWhirlStopsTurningWhenItsTimeIsUpBeforeItsTween) {
  sendRocket(spells[2]);
  game().frames(290);
  // Ends the spell's time about ten frames early, while the tween that turns her still has some
  // way to go. The next 20 frames would show an angle that it went on writing.
  MyTimer::EndAllTimers();
  game().frames(20);
  EXPECT_EQ(SpellFactory::PanAngle(), 0);
}

TEST_F(Spells, LeavingTheLevelEndsThemAndTheyWorkInTheNext) {
  const std::size_t usualMeshes = effectMeshes();
  for (const Spell& spell : spells) {
    // The second play casts the same spell in the level entered after the first was cut short, so
    // state left over from it would show.
    for (int play = 0; play < 2; ++play) {
      SCOPED_TRACE(testing::Message() << spell.name << " in play " << play);
      sendRocket(spell);
      game().frames(5);
      EXPECT_TRUE(shows(picture(spell)));

      playEmptyLevel();
      game().frames(30);
      EXPECT_TRUE(SpellFactory::CanSpell());
      EXPECT_FALSE(spell.acts());
      EXPECT_EQ(effectMeshes(), usualMeshes);
    }
  }
}

/// The picture of that name under `node`, shown or not.
const ui::Image* findImage(const ui::Node& node, const std::string& name) {
  // Searches depth first and returns the first match, or null. The tree keeps ownership of the
  // picture.
  if (const auto* image = dynamic_cast<const ui::Image*>(&node)) {
    return image->texture()->name().ends_with(name) ? image : nullptr;
  }
  if (const auto* container = dynamic_cast<const ui::Container*>(&node)) {
    for (const auto& child : container->children()) {
      if (const ui::Image* found = findImage(*child, name)) {
        return found;
      }
    }
  }
  return nullptr;
}

TEST_F(Spells, TheExplosionGrowsFromAFifthToTwiceItsSizeAndFadesAtTheCentreInThreeSecondsOfPlay) {
  const Spell& spell = spells[0];
  draw(spell);
  SpellBase& direction = SpellFactory::GetRandomSpell();
  // As a rocket does when it sets off.
  direction.loadImage();
  game().frames(5);
  SpellFactory::ThrowSpell(direction);
  const ui::Image* explosion = findImage(*Menu::Instance(), picture(spell));
  ASSERT_TRUE(explosion);
  EXPECT_EQ(explosion->scaleX(), 0.2);
  EXPECT_EQ(explosion->alpha(), 1);
  const ui::Rect atFirst = explosion->stageBounds();
  ui::Rect atLast;
  int frames = 0;
  // Ends when the picture has left the menu or another has taken its place; 300 only stops a loop
  // that would never end.
  for (; frames < 300 && findImage(*Menu::Instance(), picture(spell)) == explosion; ++frames) {
    const ui::Rect area = explosion->stageBounds();
    // The bounds grow around a fixed middle, so position and scale have to change together.
    EXPECT_NEAR(area.x + area.width / 2, Menu::StageWidthM2(), 0.5);
    EXPECT_NEAR(area.y + area.height / 2, Menu::StageHeightM2(), 0.5);
    atLast = area;
    // Paused frames are not counted in frames, so the total below is time of play alone.
    if (frames == 20) {
      Main::PauseApplication();
      game().frames(100);
      EXPECT_EQ(explosion->stageBounds().width, area.width) << "it grew during a pause";
      Main::ResumeApplication();
    }
    game().frames(1);
  }
  // Three seconds at 20 ms a frame are 150 frames.
  EXPECT_NEAR(frames, 150, 1);
  EXPECT_NEAR(atLast.width / atFirst.width, 10, 0.1);
  // The picture is read after it has left the menu, so its object must outlive its removal.
  EXPECT_NEAR(explosion->scaleX(), 2, 0.01);
  EXPECT_NEAR(explosion->alpha(), 0, 0.01);
  ASSERT_TRUE(game().runUntil(&SpellFactory::CanSpell));
}

class RocketSign : public EnemyTest {
  void SetUp() override {
    // So narrow that the stage's units are not pixels.
    setup.size = {800, 480};
    EnemyTest::SetUp();
  }
};

TEST_F(RocketSign, ShowsWholeAtTheEdgeWhileTheRocketIsOutOfSight) {
  Malpa& rocket =
      spawn(kinds::rocket, {{900, 900}, {-900, 900}, {-900, -900}, {900, -900}, {900, 800}});
  game().frames(5);
  int framesShown = 0;
  for (int frame = 0; rocket.hasEntered(); ++frame) {
    ASSERT_LT(frame, 3000) << "the rocket never left";
    // Taken before the frame runs: the sign shown after it answers to where the rocket stood at
    // its start.
    const base::Vec3 pixel = World::Project(rocket.position());
    game().frames(1);
    const auto sign = game().find("MainMenu/warning");
    const bool outOfSight = pixel.x < 0 || pixel.x > 800 || pixel.y < 0 || pixel.y > 480;
    // In the frame in which the rocket leaves for good there must be no sign, though it is still
    // out of sight.
    ASSERT_EQ(sign.has_value(), outOfSight && rocket.hasEntered());
    if (sign) {
      ++framesShown;
      const ui::Rect& area = sign->area;
      // The smallest distance to the four edges: 0 means that the sign touches one, and a negative
      // value that it sticks out.
      const double margin = std::min({area.x, area.y, 800 - area.right(), 480 - area.bottom()});
      ASSERT_NEAR(margin, 0, 0.01);
    }
  }
  // Without this the test would also pass if the sign never showed.
  EXPECT_GT(framesShown, 50);

  spawn(kinds::rocket, rocket.Settings().path, &rocket);
  ASSERT_TRUE(game().runUntil([&] { return shows("MainMenu/warning"); }));
  // No frame runs between the reset and the check, so the reset itself has to remove the sign.
  rocket.reset();
  EXPECT_FALSE(shows("MainMenu/warning"));
}

} // namespace
} // namespace game
