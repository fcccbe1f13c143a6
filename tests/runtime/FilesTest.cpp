/*
 * Checks how files reach the runtime: path mapping, bitmaps, XML numbers, and loads that arrive
 * frames later. Each test puts its input into the scratch folder, which is also the package root,
 * and reads it back through the functions under test. Direct readers must throw an error that
 * names the file, while queued loads read and report only when runFrames advances.
 */
#include "runtime/Loader.h"
#include "runtime/Scratch.h"

#include <pugixml.hpp>

namespace runtime {
namespace {

using testing::ElementsAre;
using Files = ScratchTest;

TEST_F(Files, EveryPathStaysInsideThePackage) {
  // Leading slashes, doubled slashes and leading ".." steps all drop out, so every spelling ends
  // at the same file below the root.
  for (const char* path : {"a/b.png", "/a/b.png", "a//b.png", "//a/b.png", "../../a/b.png"}) {
    EXPECT_EQ(packagedFile(path), folder / "a/b.png") << path;
  }
}

TEST_F(Files, APictureKeepsItsRowsAndItsStraightAlpha) {
  Bitmap picture(3, 2, Pixel::opaque(0x102030));
  // Low alpha with high colour would expose premultiplying: at alpha 10 a red of 200 becomes 8 and
  // comes back as 204.
  picture.at(2, 0) = {200, 100, 50, 10};
  picture.savePng(folder / "a.png");
  const Bitmap read = readBitmap("/a.png");
  EXPECT_EQ(read.width(), 3);
  EXPECT_THAT(read.pixels(), testing::Truly([&](auto pixels) {
                return std::ranges::equal(pixels, picture.pixels());
              }));
}

TEST_F(Files, ACopyHasPixelsOfItsOwnAndWhatIsMovedFromIsEmpty) {
  Bitmap(2, 1, Pixel::opaque(0x102030)).savePng(folder / "b.png");
  Bitmap decoded = readBitmap("/b.png");
  Bitmap copy = decoded;
  copy.at(0, 0) = Pixel::opaque(0xFFFFFF);
  EXPECT_EQ(decoded.at(0, 0), Pixel::opaque(0x102030));

  Bitmap moved = std::move(decoded);
  EXPECT_TRUE(decoded.empty()); // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(decoded.pixels().size(), 0U);
  EXPECT_EQ(moved.at(1, 0), Pixel::opaque(0x102030));
  copy = std::move(moved);
  EXPECT_EQ(copy.at(0, 0), Pixel::opaque(0x102030));
  EXPECT_TRUE(Bitmap(3, 0).empty());
}

TEST_F(Files, CopiedPixelsAreCutAtEveryEdge) {
  Bitmap stamp(2, 2, Pixel::opaque(1));
  stamp.at(1, 1) = Pixel::opaque(2);
  Bitmap canvas(3, 3);
  // At (-1, -1) only the stamp's corner pixel 2 lands, on (0, 0). At (2, 1) its left column lands
  // in column 2 of rows 1 and 2, giving the ones at indices 5 and 8. At (5, 0) nothing lands.
  canvas.copyPixels(stamp, -1, -1);
  canvas.copyPixels(stamp, 2, 1);
  canvas.copyPixels(stamp, 5, 0);
  std::vector<int> blues;
  std::ranges::transform(canvas.pixels(), std::back_inserter(blues), &Pixel::b);
  EXPECT_THAT(blues, ElementsAre(2, 0, 0, 0, 0, 1, 0, 0, 1));
}

TEST_F(Files, MissingAndDamagedFilesFailByName) {
  EXPECT_THAT([] { readBytes("gone.bin"); }, failsWith("gone.bin"));

  writeFile("cut.xml", "<root><asset name='a'>");
  pugi::xml_document document;
  EXPECT_THAT([&] { readXml("cut.xml", document); }, failsWith("cut.xml"));

  writeFile("table.xml", "<level><a>2.5</a><b>inf</b><c>nan</c><d>1e999</d><e>x</e></level>");
  readXml("table.xml", document);
  const pugi::xml_node level = document.document_element();
  EXPECT_EQ(readXmlNumber(level, "a", "table.xml"), 2.5);
  for (const char* child : {"b", "c", "d"}) {
    EXPECT_THAT([&] { readXmlNumber(level, child, "table.xml"); }, failsWith("table.xml")) << child;
  }
  // Text that isn't a number and an absent child both read as 0, whereas infinity, NaN and an
  // overflow such as 1e999 throw.
  EXPECT_EQ(readXmlNumber(level, "e", "table.xml"), 0);
  EXPECT_EQ(readXmlNumber(level, "missing", "table.xml"), 0);

  for (const char* name : {"noise.png", "noise.jpg"}) {
    const Bytes whole = testData(name);
    writeFile(name, whole);
    EXPECT_EQ(readBitmap(name).width(), 32);
    for (const std::size_t kept : {std::size_t(0), std::size_t(20), whole.size() / 2}) {
      writeFile(name, std::span(whole).first(kept));
      EXPECT_THAT([&] { readBitmap(name); }, failsWith(name)) << kept << " bytes";
    }
  }

  const Bytes png = testData("noise.png");
  for (std::size_t position = 0; position < png.size(); ++position) {
    Bytes garbled = png;
    // A single flipped bit must be noticed wherever it falls, even where the pixels would still
    // decode, so ignoring a checksum mismatch would fail here.
    garbled[position] ^= 0x10;
    EXPECT_THAT([&] { Bitmap::decode(garbled, "noise.png"); }, failsWith("noise.png")) << position;
  }
}

struct Receiver : base::Object {
  void take(Bytes& bytes) { log->append(bytes.begin(), bytes.end()); }
  std::string* log = nullptr;
};

TEST_F(Files, LoadsArriveInOrderInALaterFrame) {
  writeFile("a", "a");
  writeFile("b", "b");
  std::string log;
  Receiver receiver;
  receiver.log = &log;
  loadBytes("b", {&receiver, &Receiver::take});
  // The deferred call asks for its load during the first frame, so that load waits for the second.
  // Frame one delivers "ba" in request order, and frame two adds the last "b".
  defer({&receiver, [&] { loadBytes("b", {&receiver, &Receiver::take}); }});
  loadBytes("a", {&receiver, &Receiver::take});
  EXPECT_EQ(log, "");
  runFrames(1);
  EXPECT_EQ(log, "ba");
  runFrames(1);
  EXPECT_EQ(log, "bab");
}

TEST_F(Files, AnUnwantedLoadIsNotEvenRead) {
  Receiver disposed;
  Receiver cancelling;
  loadBytes("missing", {&disposed, &Receiver::take});
  loadBitmap("missing.png", {&disposed, [](std::shared_ptr<Bitmap>) {}});
  Load load = loadBytes("missing", {&cancelling, &Receiver::take});
  disposed.dispose();
  EXPECT_TRUE(load.pending());
  load.cancel();
  EXPECT_FALSE(load.pending());
  EXPECT_NO_THROW(runFrames(1));

  // Dispose drops only the loads requested before it. A later request for the same receiver is
  // live, and its missing file throws out of runFrames, not out of loadBytes.
  loadBytes("missing", {&disposed, &Receiver::take});
  EXPECT_THAT([] { runFrames(1); }, failsWith("missing"));
}

} // namespace
} // namespace runtime
