// The elements and attributes that art may use, by what the packer does with them.
#pragma once

#include <optional>
#include <string_view>

namespace pack {

enum class TagKind {
  Group,
  Drawing,     // rendered where it stands, or a detail of a definition
  Definition,  // rendered only where something refers to it
  Remark,
};

enum class AttributeKind {
  Notation,   // ours; the renderer never sees it
  Inherited,  // passes from a group to what it holds
  Effect,     // works on an element as a whole
  Plain,
};

// Nothing for what is unknown, or known to be dropped silently by the renderer.
std::optional<TagKind> tagKind(std::string_view tag);
std::optional<AttributeKind> attributeKind(std::string_view name);

}  // namespace pack
