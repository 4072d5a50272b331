// The word lists. They exist so that a slip of the pen is reported instead of ignored.
#include "tools/pack/Vocabulary.h"

#include <unordered_map>

#include "tools/pack/Values.h"

namespace pack {
namespace {

// Sorts the names of tags and attributes into kinds by looking them up in fixed lists. Each list
// is written as one string of words per kind; WordList splits the strings once and maps every word
// to its kind. tagKind and attributeKind each hold their own list, so "filter" can be a Definition
// as a tag and an Effect as an attribute. A word that is not listed gives nothing, and the
// comparison is exact, including upper and lower case.
template <class Kind>
class WordList {
 public:
  WordList(std::initializer_list<std::pair<Kind, std::string_view>> lists) {
    for (const auto& [kind, words] : lists) {
      // The words are views into the strings passed in. These are literals, which last as long as
      // the program, so the map may keep views. If a word is listed twice, emplace keeps the first
      // kind.
      for (const std::string_view word : split(words)) kinds_.emplace(word, kind);
    }
  }

  std::optional<Kind> find(std::string_view word) const {
    const auto found = kinds_.find(word);
    return found == kinds_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::unordered_map<std::string_view, Kind> kinds_;
};

}  // namespace

std::optional<TagKind> tagKind(std::string_view tag) {
  // Built on the first call and kept for later ones. Neighbouring literals are joined with nothing
  // between them, so each line but the last of a kind must end in a space: without it, "feMerge"
  // and "feMergeNode" would become one unknown word.
  static const WordList<TagKind> kTags{
      {TagKind::Group, "g svg"},
      {TagKind::Drawing,
       "use path rect circle ellipse line polyline polygon text tspan stop feBlend feColorMatrix "
       "feComponentTransfer feComposite feConvolveMatrix feDiffuseLighting feDisplacementMap "
       "feDistantLight feFlood feFuncA feFuncB feFuncG feFuncR feGaussianBlur feImage feMerge "
       "feMergeNode feMorphology feOffset fePointLight feSpecularLighting feSpotLight feTile "
       "feTurbulence"},
      {TagKind::Definition,
       "defs symbol linearGradient radialGradient pattern filter clipPath mask marker"},
      {TagKind::Remark, "title desc metadata"},
  };
  return kTags.find(tag);
}

std::optional<AttributeKind> attributeKind(std::string_view name) {
  // The same rule about closing spaces holds here. A new attribute goes under exactly one kind,
  // since a second entry would have no effect.
  static const WordList<AttributeKind> kAttributes{
      {AttributeKind::Notation,
       "name export pivot crop res labels length stop at flip roll poses enter hit input still "
       "repeat with box key"},
      {AttributeKind::Inherited,
       "color fill fill-opacity fill-rule clip-rule stroke stroke-width stroke-opacity "
       "stroke-linecap stroke-linejoin stroke-miterlimit stroke-dasharray stroke-dashoffset "
       "paint-order marker-start marker-mid marker-end font-family font-size font-weight "
       "font-style font-stretch font-variant text-anchor text-decoration letter-spacing direction "
       "writing-mode shape-rendering text-rendering color-interpolation-filters xml:space "
       "xml:lang"},
      {AttributeKind::Effect, "filter clip-path mask opacity visibility style"},
      {AttributeKind::Plain,
       "id href transform display overflow x y width height rx ry cx cy r fx fy fr x1 y1 x2 y2 dx "
       "dy d points viewBox preserveAspectRatio offset stop-color stop-opacity spreadMethod "
       "gradientUnits gradientTransform patternUnits patternContentUnits patternTransform "
       "clipPathUnits maskUnits maskContentUnits filterUnits primitiveUnits markerUnits "
       "markerWidth markerHeight refX refY orient baseline-shift unicode-bidi in in2 result mode "
       "type values tableValues slope intercept amplitude exponent operator k1 k2 k3 k4 order "
       "kernelMatrix divisor bias targetX targetY edgeMode kernelUnitLength preserveAlpha "
       "surfaceScale diffuseConstant specularConstant specularExponent lighting-color scale "
       "xChannelSelector yChannelSelector azimuth elevation z pointsAtX pointsAtY pointsAtZ "
       "limitingConeAngle flood-color flood-opacity stdDeviation radius baseFrequency numOctaves "
       "seed stitchTiles"},
  };
  return kAttributes.find(name);
}

}  // namespace pack
