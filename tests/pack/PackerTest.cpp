// Mistakes in sources, the cache, and the version document.
#include <pugixml.hpp>

#include "platform/Sha256.h"
#include "platform/Signature.h"
#include "tests/pack/Workshop.h"
#include "tests/support/SigningKey.h"
#include "tools/pack/Versions.h"

namespace pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes sources into a temporary folder, packs them and checks the error messages, the cache
// files, the list of consulted paths and the version document. Mistakes must name the file and
// line that hold them, so the tests place each fault on a known line. The cache tests pack
// repeatedly in the same folder and compare what lies there before and after. The version tests
// work from zip files and an earlier document without packing at all.
struct Packer : testing::Test, Workshop {
  // Packs what is in the folder and expects one message to hold both the place, followed by a
  // colon, and the complaint.
  void expectMistake(const std::string& where, const std::string& what) const {
    EXPECT_THAT([&] { packed(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(where + ": "), HasSubstr(what))));
  }
};

TEST_F(Packer, NamesTheLineOfAMistake) {
  // Two files offer the same id, which does no harm until a case refers to it and neither is
  // nearer.
  svg("level/one.svg", "<g id='twin'/>");
  svg("level/two.svg", "<g id='twin'/>");
  const std::pair<std::string, std::string> cases[] = {
      {"<g lables='a'/>", "no such attribute"},
      {"<g name='a' name='b'/>", "twice"},
      {"<g name='a' pivot='1'/>", "expected 2 numbers"},
      {"<g name='a' input='buton'/>", "none self button"},
      {"<g transform='scale(1'/>", "brackets"},
      {"<g name='a' transform='scale(0)'/>", "scaled to nothing"},
      {"<g labels='a:5 b:3'/>", "lies before"},
      {"<g labels='a b' stop='c'/>", "no label 'c'"},
      {"<g at='a2'/>", "no label 'a2'"},
      {"<g at='5..2'/>", "backwards"},
      {"<g poses='5 x=1; 5 x=2'/>", "does not come after"},
      {"<g poses='5 ease=wobble'/>", "expected one of"},
      {"<g repeat='1000x1000'/>", "copies"},
      {"<rect width='{w+1}'/>", "'w' has no value"},
      {"<rect with='w=0' width='{1/w}'/>", "division by zero"},
      {"<use href='#nothing'/>", "nowhere"},
      {"<use href='nothing.svg'/>", "nowhere"},
      {"<rect fill='url(#nothing)'/>", "nowhere"},
      {"<g id='shape' fill='url(#shape)'/>", "means the <g>"},
      {"<use href='#twin'/>", "ambiguous"},
      {"<g id='loop'><use href='#loop'/></g>", "circle"},
      {"<filter id='f'><feDropShadow/></filter><g filter='url(#f)'/>", "<feDropShadow>"},
      {"<text key='nothing' box='9 9'/>", "no table has the text 'nothing'"},
      {"<text key='boxless'/>", "needs a box"},
      {"<g export='scene'/>", "already exported"},
      {"<g></rect>", "malformed"},
  };
  for (const auto& [line, complaint] : cases) {
    SCOPED_TRACE(line);
    // The two line breaks put the faulty text on the third line of the file. The root already
    // exports the name scene, which is what makes the export case a second one.
    svg("level/scene.svg", "\n\n" + line + "\n", "export='scene'");
    expectMistake("scene.svg:3", complaint);
  }
}

TEST_F(Packer, BlamesTheFileThatHoldsTheMistake) {
  svg("level/scene.svg", "<use href='#prop' name='prop'/>", "export='scene'");
  svg("art/props.svg", "\n<g id='prop' crop='1 2'/>");
  // The scene's use leads to the prop, but the bad crop stands in props.svg, so the message must
  // point there and not at the use.
  expectMistake("props.svg:2", "crop");
  svg("art/props.svg", "\n<g id=\"prop\">\n</rect>");
  // The line is that of the closing tag that does not match, not that of the element it should
  // have closed.
  expectMistake("props.svg:3", "malformed");
}

TEST_F(Packer, HoldsTextsToEveryLanguage) {
  std::string text = table("title");
  folder.write("level/a.texts.toml", "\n" + text.erase(text.find("th =")));
  expectMistake("a.texts.toml:2", "lacks th hu");
  folder.write("level/a.texts.toml", table("title"));
  folder.write("level/b.texts.toml", table("title"));
  // The same key in two files of one level is a mistake even when the texts are equal, and the
  // second file is blamed.
  expectMistake("b.texts.toml:1", "already stands");
}

TEST_F(Packer, RendersOnlyWhatAnEditTouched) {
  // Holds the write time with each path, so a file that was rendered again counts as changed and
  // not only one that was added.
  const auto cached = [&] {
    std::map<Path, std::filesystem::file_time_type> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "cache")) {
      if (entry.is_regular_file()) files[entry] = entry.last_write_time();
    }
    return files;
  };
  const auto draw = [&](const std::string& colour) {
    svg("level/scene.svg", "<circle r='9'/><circle name='a' r='5' fill='" + colour + "'/>",
        "export='scene'");
    return packed();
  };
  const std::string first = draw("red");
  const auto before = cached();
  EXPECT_NE(draw("blue"), first);
  // Of two circles only one changes colour. The old entries must all stand untouched, and half as
  // many again are added for the one new picture, say 4 files growing to 6.
  EXPECT_THAT(cached(),
              AllOf(testing::IsSupersetOf(before), testing::SizeIs(before.size() * 3 / 2)));

  // Leaves the names in place but spoils the contents. Packing the first colour again must still
  // give the very same bytes, so the damaged entries are noticed and rendered anew.
  for (const auto& [file, time] : before) std::filesystem::resize_file(file, 70);
  EXPECT_EQ(draw("red"), first) << "a damaged cache is not believed";
}

// The build packs again when one of these changes; a folder changes when a file is added to it.
TEST_F(Packer, ListsEveryFileAndFolderThatThePackageDependsOn) {
  svg("level/scene.svg", "<use href='#prop'/><use href='../other/far.svg'/>", "export='scene'");
  svg("art/props.svg", "<text id='prop' key='shared' box='99 99'/>");
  svg("other/far.svg", "<circle r='9'/>");
  svg("other/unused.svg", "");
  folder.write("art/common.texts.toml", table("shared"));
  folder.write("level/sounds/beep.sound", "synth : 0.1 sine 440");

  Sources sources(folder / "art");
  // The last folder does not exist yet. Its nearest existing parent, other, is listed, so creating
  // the folder later is noticed as a change. The file unused.svg was never needed and must not
  // appear.
  makePackage(sources, Cache(folder / "cache"), {folder / "level", folder / "other/to/come"});
  std::vector<Path> listed;
  for (const Path& path : sources.consulted()) listed.push_back(relative(path, folder.path()));
  EXPECT_THAT(listed,
              testing::UnorderedElementsAre("art", "art/common.texts.toml", "art/props.svg",
                                            "level", "level/scene.svg", "level/sounds",
                                            "level/sounds/beep.sound", "other", "other/far.svg"));
}

TEST_F(Packer, RaisesAVersionOnlyWhenItsPackageChanges) {
  // The third name has no number after the underscore and gets no entry, which leaves two in the
  // document.
  for (const char* file : {"Tessivar_27.zip", "Tessivar_28.zip", "Tessivar_CUI.zip"}) {
    folder.write(file, "first");
  }
  // With no previous document, versions start at 1.
  const std::string previous = versionDocument(folder.path(), "");
  folder.write("Tessivar_28.zip", "second");
  pugi::xml_document document;
  document.load_string(versionDocument(folder.path(), previous).c_str());
  const pugi::xml_node levels = document.document_element();
  EXPECT_EQ(std::distance(levels.begin(), levels.end()), 2);
  EXPECT_EQ(levels.child("L27").text().as_int(), 1);
  EXPECT_EQ(levels.child("L28").text().as_int(), 2);
  // The hash of the new content is stored beside the version, and the next run compares against
  // it.
  EXPECT_EQ(levels.child("L28").attribute("sha256").value(), platform::sha256("second"));
}

// A version that the games could not read, or one that would have no successor, stops the packer
// before it writes a document.
TEST_F(Packer, RefusesAVersionThatIsNotAPlainNumberInRange) {
  // Its hash cannot match the 00 in the previous document, so the packer has to raise the version
  // and must read the old one.
  folder.write("Tessivar_27.zip", "changed");
  const auto previousWith = [](const std::string& version) {
    return "<levels><L27 sha256=\"00\">" + version + "</L27></levels>";
  };
  // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits. The last one is a
  // valid number, but adding 1 to it would leave the range.
  const std::pair<const char*, const char*> refused[] = {
      {"4294967297", "not a number from 0 to 2147483647"},
      {"-1", "not a number"},
      {"+2", "not a number"},
      {"0x10", "not a number"},
      {"3 ", "not a number"},
      {"", "not a number"},
      {"2147483647", "no games could read one"},
  };
  for (const auto& [version, mistake] : refused) {
    EXPECT_THAT([&] { versionDocument(folder.path(), previousWith(version)); },
                ThrowsMessage<std::runtime_error>(HasSubstr(mistake)))
        << version;
  }
  pugi::xml_document document;
  // The greatest version that can still be raised: 2147483646 + 1 just fits.
  document.load_string(versionDocument(folder.path(), previousWith("2147483646")).c_str());
  EXPECT_STREQ(document.document_element().child("L27").text().get(), "2147483647");
}

TEST_F(Packer, SignsOnlyWithAnEd25519PrivateKey) {
  const support::SigningKey key;
  const std::string document = versionDocument(folder.path(), "");
  // The signature is checked with the public half of the same pair, so this shows that signer and
  // game agree on the form.
  EXPECT_TRUE(
      platform::hasSignature(document, signature(document, key.privateKeyFile()), key.publicKey()));
  // The second file has a proper PEM frame but holds a public key, which cannot sign.
  const std::pair<Path, std::string> wrongKeys[] = {
      {folder / "none.key", "none.key: no such file"},
      {folder.write("public.pem", "-----BEGIN PUBLIC KEY-----\n" + key.publicKey() +
                                      "\n-----END PUBLIC KEY-----\n"),
       "not the PEM file of an Ed25519 private key"},
  };
  for (const auto& [file, mistake] : wrongKeys) {
    EXPECT_THAT([&] { signature(document, file); },
                ThrowsMessage<std::runtime_error>(HasSubstr(mistake)));
  }
}

}  // namespace
}  // namespace pack
