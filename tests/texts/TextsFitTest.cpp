// Every translated text of every package can be read in its box, in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "stage/Package.h"
#include "stage/TextLayout.h"

namespace {

// A long translation may shrink, but no further than this.
constexpr double kSmallestSize = 22;

// Repeated art shows one text in many equal boxes.
std::vector<stage::TextField> distinctTexts(const stage::Art& art) {
  std::vector<stage::TextField> texts;
  for (const stage::Part& part : art.parts) {
    if (!part.text || part.text->key.empty()) continue;
    const auto same = [&](const stage::TextField& text) {
      return text.key == part.text->key && text.style == part.text->style;
    };
    if (std::ranges::none_of(texts, same)) texts.push_back(*part.text);
  }
  return texts;
}

void expectLegible(const stage::TextField& field, const stage::Translations& translations) {
  for (stage::LanguageIndex language = 0; language < translations.size(); ++language) {
    const std::string& text = translations[language];
    const stage::TextMeasure set = stage::measure(field.style, text, language);
    EXPECT_TRUE(set.fits && set.size >= kSmallestSize && set.missingGlyphs == 0)
        << field.key << " in " << stage::kLanguages[language].name << ": \"" << text
        << "\" has size " << set.size << " and lacks " << set.missingGlyphs << " glyphs";
  }
}

TEST(Texts, AreLegibleInEveryLanguage) {
  std::size_t checked = 0;
  for (const auto& file : std::filesystem::directory_iterator(PACKAGES_FOLDER)) {
    if (file.path().extension() != stage::kPackageExtension) continue;
    SCOPED_TRACE(file.path().filename().string());
    const stage::PackagePtr package =
        stage::Package::open(platform::readFile(file.path(), file.file_size()).bytes);
    for (const stage::TextField& field : distinctTexts(package->art())) {
      expectLegible(field, package->art().texts.at(field.key));
      ++checked;
    }
  }
  EXPECT_GT(checked, 0U);
}

}  // namespace
