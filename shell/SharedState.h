// The state that the shell's components share: the table of the main record's keys, and a few
// values that last for one run. The keys are a file format and are spelt as the files spell them.
#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <string>

#include "record/Value.h"
#include "shell/Levels.h"
#include "shell/Saved.h"
#include "stage/Language.h"

namespace shell {

class SharedState : public MainRecord {
  using Flag = Saved<bool>;
  using Int = Saved<int>;
  using Count = Saved<std::uint32_t>;
  using Real = Saved<double>;
  using Text = Saved<std::string>;
  using List = SavedList;
  static constexpr Flow kStoredOnly = Flow::StoredOnly;
  static constexpr Flow kRestoredOnly = Flow::RestoredOnly;

  template <auto first, auto last, class T>
  static bool within(const T& value) {
    return value >= first && value <= last;
  }
  static bool isLanguage(const std::string& name);
  static bool levelEntry(const record::Value& entry);
  static bool achievementEntry(const record::Value& entry);
  static record::Array blankThen(int count, const record::Value& entry);

 public:
  SharedState();

  // Copies the record into the fields. Only for a record that holds `tcoin`. A balance below zero
  // becomes 0, and the count of completed levels is that of `completed`.
  void retriveDatas1();
  // Sets `Language` and `Langstr` to the language of that number, counted from 1.
  void chooseLanguage(int number);
  stage::LanguageIndex languageIndex() const;
  // The version of the level's installed package: the keys `L1` to `L301`.
  Int& packageVersion(int level) { return packageVersions_.at(level - 1); }
  // The list of levels in progress for the set that holds `level`.
  List& currentLevels(int level);

  // Start-up and validity.
  Int tcoin{this, "tcoin", 0, kStoredOnly};        // never read: its presence marks a valid save
  Flag GameEntered{this, "GameEntered", false};    // false only in a save of an old build
  Flag GameEntered2{this, "GameEntered2", false};  // the game page has been shown
  Flag IEntered{this, "IEntered", false};          // the title has been shown
  Flag GameOpened{this, "GameOpened", false};
  Flag start_cut{this, "start_cut", false};  // the title's cut-scene counts as seen
  Flag Tutvar{this, "Tutvar", false};        // the tutorial is over
  Count SessionNumber{this, "SessionNumber", 0};
  Flag ReadPrivacy{this, "ReadPrivacy", false};
  Flag consent_showed{this, "consent_showed", false};
  Flag CloudCheck1{this, "CloudCheck1", false};  // the first automatic cloud check was started

  // Settings.
  Text Language{this, "Language", "english", isLanguage};
  Text Langstr{this, "Langstr", ""};  // the language's number; empty until one is chosen
  Flag LangPanelSaw{this, "LangPanelSaw", false};
  Flag effctsound{this, "effctsound", true};
  Flag bgsoundon{this, "bgsoundon", true};
  Flag dontshow_hintvar{this, "dontshow_hintvar", false};
  Flag dontshow_videovar{this, "dontshow_videovar", false};
  Flag dontshow_puzzlevideovar{this, "dontshow_puzzlevideovar", false};

  // Progress.
  SavedLevelSet completed{this, "completed"};
  List arrWaitingRemove{this, "arrWaitingRemove", {}, levelEntry};  // the unlocked levels
  List arrcurrentLevela{this, "arrcurrentLevela", {}, levelEntry};
  List arrcurrentLevelb{this, "arrcurrentLevelb", {}, levelEntry};
  List arrcurrentLevelc{this, "arrcurrentLevelc", {}, levelEntry};
  Int ssst{this, "ssst", 0, within<0, kReleasedLevels>};                  // the chosen level, or 0
  Int currarr{this, "currarr", 1, within<1, kReleasedLevels>};            // the level last entered
  Int LearderValue{this, "LearderValue", 0, within<0, kReleasedLevels>};  // levels completed
  List StarArray{this, "StarArray", blankThen(101, 0)};  // by level: its stars plus one
  Int SstarCount{this, "SstarCount", 0};                 // stars of all first completions
  Flag levelComplete{this, "levelComplete", false};      // a paid skip is completing the level
  Flag lskipvar{this, "lskipvar", false};                // a skip was paid for the level
  List DeleteCheckArray{this, "DeleteCheckArray", {}, levelEntry};  // may leave the cache
  List StarBox_Arr{this, "StarBox_Arr", {""}, levelEntry};  // levels whose hidden star is taken
  Int StarBox_Count{this, "StarBox_Count", 0};
  List minarr{this, "minarr", {""}, levelEntry};  // levels whose gem is won

  // Coins and paid help. The lists without a check hold `assistKey`s.
  Int totalCoins{this, "totalCoins", 15};
  List SarrShownHint{this, "SarrShownHint"};      // spot hints
  List ZSarrShownHint{this, "ZSarrShownHint"};    // all other hints
  List SSKarrShownHint{this, "SSKarrShownHint"};  // puzzle skips
  List arrpuzzvideoEnabled{this, "arrpuzzvideoEnabled"};
  List arrWalkthroughEnabled{this, "arrWalkthroughEnabled", {}, levelEntry};
  List Arr_hintUse{this, "Arr_hintUse", {}, levelEntry};  // levels in which a hint was used
  // By level and puzzle: the link of its video. Read it through `VideoLinks`.
  List arrskipvideoUrl{this, "arrskipvideoUrl",
                       blankThen(kReleasedLevels, record::Array{"", "", "", ""})};
  Int claimstr{this, "claimstr", 0};
  Flag adsshow{this, "adsshow", false};

  // Achievements and rewards.
  List Arr_achieveFin{this, "Arr_achieveFin", {}, achievementEntry};      // reached
  List Arr_isAchieve{this, "Arr_isAchieve", {}, achievementEntry};        // seen in the list
  List Arr_isAchieveGet{this, "Arr_isAchieveGet", {}, achievementEntry};  // claimed
  List ReplayArray{this, "ReplayArray", {}, levelEntry};                  // levels replayed
  Int SkipCount{this, "SkipCount", 0};                                    // puzzles skipped
  List LevelBonusNo{this, "LevelBonusNo", {}, levelEntry};  // levels whose coin is claimed
  Flag RewardShown{this, "RewardShown", false};             // an update reward was claimed
  Flag IsUpdateClicked{this, "IsUpdateClicked", false};     // an update was announced
  Flag Rating_already{this, "Rating_already", false};
  Int starRating{this, "starRating", 0};

  // Promotions and news.
  Text CurChange{this, "CurChange", "1"};  // change id of the cached new-release package
  Real LastShownPromo{this, "LastShownPromo", 0, within<0, 6>};
  Int fpromonews1{this, "fpromonews1", 1, within<1, 18>};  // frames of the news panel's bars
  Int fpromonews2{this, "fpromonews2", 1, within<1, 11>};
  Count fpromo1{this, "fpromo1", 1, kStoredOnly};  // frame of the completion panel's promotion
  Count fpromo2{this, "fpromo2", 2, kStoredOnly};
  Int FullPromotion{this, "FullPromotion", 0};  // version of the cached new-game package
  Text ChangeIdNewCheck{this, "ChangeIdNewCheck", ""};
  Text NewgameNameIdChange{this, "NewgameNameIdChange", "", kStoredOnly};
  Int promoshowed{this, "promoshowed", 0};  // 1 shown, 2 answered
  Flag dont_showN{this, "dont_showN", false};
  Flag remindLater{this, "remindLater", false};
  Int remind_me{this, "remind_me", 0};
  Int remindme_int{this, "remindme_int", 0};
  Int SessionCheckFull{this, "SessionCheckFull", 0};  // `SessionNumber` at the last reminder
  Flag get_now{this, "get_now", false};               // the promoted game's page was opened
  Flag stvalue{this, "stvalue", false};               // the promotion's day count has started
  Real entry{this, "entry", NAN};                     // when it did, in ms since 1970
  Real lastVer{this, "lastVer", 0};  // game version at which the promotion was last forced

  // Keys that only other builds write. Here the fields last for one run.
  Flag bgsoundon1{this, "bgsoundon1", false, kRestoredOnly};  // the menu music was started
  Int walkNO{this, "walkNO", 0, within<0, kReleasedLevels>, kRestoredOnly};  // the loaded level
  Int starCount{this, "starCount", 0, within<0, 3>, kRestoredOnly};
  Flag dontshow_skipvar{this, "dontshow_skipvar", false, kRestoredOnly};
  Int HintCount{this, "HintCount", 0, kRestoredOnly};
  Int L1_Min{this, "L1_Min", 0, kRestoredOnly};
  Int L2_Min{this, "L2_Min", 0, kRestoredOnly};
  Int L3_Min{this, "L3_Min", 0, kRestoredOnly};
  Int L1_Sec{this, "L1_Sec", 0, kRestoredOnly};
  Int L2_Sec{this, "L2_Sec", 0, kRestoredOnly};
  Int L3_Sec{this, "L3_Sec", 0, kRestoredOnly};
  List PuzzleShownArray{this, "PuzzleShownArray", {}, nullptr, kRestoredOnly};
  Text NewgameNameId{this, "NewgameNameId", "", kRestoredOnly};
  Flag Rate_Now{this, "Rate_Now", false, kRestoredOnly};
  Real CurMore{this, "CurMore", 0, kRestoredOnly};
  List ArrProgress_reward{this, "ArrProgress_reward", blankThen(50, 0), nullptr, kRestoredOnly};
  List Arrpuzz_reward{this, "Arrpuzz_reward", {}, nullptr, kRestoredOnly};
  Count RewardStance{this, "RewardStance", 0, within<0u, 6u>, kRestoredOnly};  // the gift's day
  Flag isGiftBoxAvaiable{this, "isGiftBoxAvaiable", false, kRestoredOnly};
  Flag isGiftBoxAvaiable1{this, "isGiftBoxAvaiable1", true, kRestoredOnly};
  Flag GofferTimeFinish{this, "GofferTimeFinish", true, kRestoredOnly};
  Flag GofferTimeFinish1{this, "GofferTimeFinish1", true, kRestoredOnly};
  Real GsaveTime{this, "GsaveTime", 0, kRestoredOnly};
  Real GsaveTime1{this, "GsaveTime1", 0, kRestoredOnly};
  Real GtotalRtime1{this, "GtotalRtime1", 86401, kRestoredOnly};

  // Not saved.
  int game_no = 1;            // the set that the map shows, 1 to 3
  int selectedState = 0;      // who last opened the coin panel: 0, or the code of an offer
  int timeValue = 0;          // seconds played on the level just completed
  bool MenuVar = false;       // leaving a level leads to the map
  bool LevelVar = false;      // leaving a level leads to the set chooser
  bool ResetClicked = false;  // the level that is being left starts again

 private:
  void matchLangstrToLanguage();

  std::deque<Int> packageVersions_;
};

}  // namespace shell
