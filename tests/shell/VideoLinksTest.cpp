// The table of puzzle videos, filled from its document.
#include <gtest/gtest.h>

#include "shell/VideoLinks.h"

namespace shell {
namespace {

TEST(VideoLinks, ADocumentChangesOnlyWhatItLists) {
  SharedState state;
  SavedList& table = state.arrskipvideoUrl;
  table.set(2, record::Array{"", "old1", "old2", "old3"});

  // The document breaks off inside its first entry, so nothing may be taken from it.
  fillPuzzleLinks(table, "<NEWS><Release id='1'>0,broken");
  fillPuzzleLinks(table,
                  "\xEF\xBB\xBF<?xml version='1.0'?><NEWS>"
                  "<Release id='1'>0</Release>"
                  "<Release id='2'>0,new1,</Release>"
                  "<Release id='3'>0,a, b,c,d</Release>"
                  "<Release id='999999'>0,nowhere</Release></NEWS>");

  // The leading 0 is no link. In row 2 the empty place clears old2, while old3, beyond the end of
  // the list, stays. Id 999999 must not stretch the table past index 301.
  EXPECT_EQ(toString(table.items()[1]), "[,,,]");
  EXPECT_EQ(toString(table.items()[2]), "[,new1,,old3]");
  EXPECT_EQ(toString(table.items()[3]), "[,a, b,c,d]");
  EXPECT_EQ(table.items().size(), 302u);
}

}  // namespace
}  // namespace shell
