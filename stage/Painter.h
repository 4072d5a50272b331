// Flattens the tree of nodes into a display list.
#pragma once

#include "stage/DisplayList.h"

namespace stage {

class Node;

// `heldDown` is the node under a pressing finger, or null.
DisplayList paint(const Node& root, const Node* heldDown);

}  // namespace stage
