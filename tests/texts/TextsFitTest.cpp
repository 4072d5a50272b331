// Every text of every package can be read in its box, in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "stage/Package.h"
#include "stage/TextLayout.h"

namespace {

using stage::Art;
using stage::kLanguages;
using stage::LanguageIndex;
using stage::TextField;
using stage::TextStyle;

// A long translation may shrink, but no further than this.
constexpr double kSmallestSize = 22;

// Opens each package in the game folder and keys it by file name without extension, the name by
// which the test asks for the two packages whose boxes it borrows.
std::map<std::string, stage::PackagePtr> builtPackages() {
  std::map<std::string, stage::PackagePtr> packages;
  for (const auto& file : std::filesystem::directory_iterator(platform::gameFolder())) {
    if (file.path().extension() != stage::kPackageExtension) continue;
    packages[file.path().stem().string()] = stage::Package::openFile(file.path());
  }
  return packages;
}

// Repeated art shows one text in many equal boxes.
std::vector<TextField> distinctFields(const Art& art) {
  std::vector<TextField> fields;
  for (const stage::Part& part : art.parts) {
    if (!part.text) continue;
    // The style is compared too, so one text in two different boxes is measured in both.
    const auto same = [&](const TextField& field) {
      return field.key == part.text->key && field.content == part.text->content &&
             field.style == part.text->style;
    };
    if (std::ranges::none_of(fields, same)) fields.push_back(*part.text);
  }
  return fields;
}

// The first text of that name in `part`.
std::optional<TextStyle> findBox(const Art& art, const stage::Part& part, std::string_view name) {
  // Searches depth first and takes the part itself before its children. A part of that name
  // without a text is passed over, but its children are still searched.
  if (part.text && part.name == name) return part.text->style;
  for (const stage::PartIndex child : part.children) {
    if (const auto box = findBox(art, art.parts[child], name)) return box;
  }
  return std::nullopt;
}

// A missing class or text throws here, so renamed art ends the test instead of leaving texts
// unmeasured.
TextStyle boxOfClass(const Art& art, const std::string& className, std::string_view name) {
  return findBox(art, art.parts[art.classes.at(className)], name).value();
}

TextStyle pickUpBox(const Art& level) {
  const auto popup = std::ranges::find(level.parts, "Object_Mc", &stage::Part::name);
  // If nothing is found, the index equals the number of parts and at() throws.
  return findBox(level, level.parts.at(popup - level.parts.begin()), "Txt").value();
}

// The layout may shrink a text to make it fit, so fitting is not enough: one that fits only at
// size 21 fails. All three conditions share one expectation, so that its message can report them
// together.
void expectLegible(const TextStyle& box, const std::string& text, LanguageIndex language) {
  const stage::TextMeasure set = stage::measure(box, text, language);
  EXPECT_TRUE(set.fits && set.size >= kSmallestSize && set.missingGlyphs == 0)
      << kLanguages[language].name << " \"" << text << "\" has size " << set.size << " in "
      << box.box.width << 'x' << box.box.height << " and lacks " << set.missingGlyphs << " glyphs";
}

// The position of a translation in the list is its language's index.
void expectLegible(const TextStyle& box, const stage::Translations& translations) {
  for (LanguageIndex language = 0; language < translations.size(); ++language) {
    expectLegible(box, translations[language], language);
  }
}

void expectTranslated(const stage::Translations& translations) {
  // English comes first and is what the others are measured against.
  const std::string& english = translations.front();
  for (const std::string& text : translations) {
    EXPECT_FALSE(text.empty());
    // Each placeholder opens with a brace, so a translation of "Level {0}" must have exactly one.
    // Only the number is compared, not which arguments are named.
    EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(english, '{')) << text;
  }
  // Any other language may share a word with English.
  for (const char* name : {"arabic", "russian", "chineses", "korean", "Hindi", "thai"}) {
    // These languages have scripts of their own, so a text equal to the English one was left
    // untranslated. "OK" is exempt.
    EXPECT_TRUE(english == "OK" || translations[*stage::findLanguage(name)] != english) << name;
  }
}

// An item is named by a noun that starts with a capital, where the script has capitals.
void expectItemName(const std::string& text) {
  EXPECT_TRUE(!text.empty() && text.front() != ' ' && text.back() != ' ') << '"' << text << '"';
  // Decodes the first character, which may take several bytes, by the locale that the test has
  // set. In a script without capitals nothing counts as lower case, so such names pass.
  std::mbstate_t state{};
  wchar_t first = 0;
  std::mbrtowc(&first, text.data(), text.size(), &state);
  EXPECT_FALSE(std::iswlower(static_cast<std::wint_t>(first))) << '"' << text << '"';
}

TEST(Texts, AreTranslatedAndLegibleInEveryLanguage) {
  // Without a UTF-8 locale the first letters of item names could not be decoded, so the test stops
  // here.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  const auto packages = builtPackages();
  // These two boxes serve the texts of all packages. A missing package throws, so the test cannot
  // pass on an empty folder.
  const TextStyle notice = boxOfClass(packages.at("Application")->art(), "notice", "txt");
  const TextStyle itemTag = boxOfClass(packages.at("Tessivar_CUI")->art(), "invUI", "txtObject");

  for (const auto& [name, package] : packages) {
    const Art& art = package->art();
    const std::vector<TextField> fields = distinctFields(art);
    for (const TextField& field : fields) {
      SCOPED_TRACE(name + ": " + field.key);
      // A key brings all its translations, and at() throws if the package lacks it. Fixed content
      // is measured as language 0 only, and a field with neither has nothing to measure.
      if (!field.key.empty()) {
        expectLegible(field.style, art.texts.at(field.key));
      } else if (!field.content.empty()) {
        expectLegible(field.style, field.content, 0);
      }
    }

    // What no box of the art names, code shows: the items' names, and notices.
    for (const auto& [key, translations] : art.texts) {
      SCOPED_TRACE(name + ": " + key);
      expectTranslated(translations);
      // A text with a field of its own was measured above. Mail texts are measured in no box, but
      // both kinds have been checked for translation by now.
      if (std::ranges::count(fields, key, &TextField::key) > 0 || key.starts_with("mail")) continue;
      // An item's name is shown in two places, so it has to fit both the shared tag and the box in
      // its own level's art.
      if (package->hasModule() && key.starts_with("item")) {
        expectLegible(itemTag, translations);
        expectLegible(pickUpBox(art), translations);
        std::ranges::for_each(translations, expectItemName);
      } else {
        expectLegible(notice, translations);
      }
    }
  }
}

}  // namespace
