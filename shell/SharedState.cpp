// The checks on restored values, and the steps of a restore that span several keys.
#include "shell/SharedState.h"

namespace shell {

SharedState::SharedState() {
  for (int level = 1; level <= kReleasedLevels; ++level) {
    packageVersions_.emplace_back(this, versionKey(level), 1);
  }
}

bool SharedState::isLanguage(const std::string& name) {
  return stage::findLanguage(name).has_value();
}

// Some lists open with an empty text, and completing the last level unlocks the one after it.
bool SharedState::levelEntry(const record::Value& entry) {
  return entry == "" || within<1, kReleasedLevels + 1>(entry.asReal());
}

bool SharedState::achievementEntry(const record::Value& entry) {
  return within<1, 10>(entry.asReal());
}

record::Array SharedState::blankThen(int count, const record::Value& entry) {
  record::Array table{""};
  for (int index = 0; index < count; ++index) table.push(entry.clone());
  return table;
}

void SharedState::retriveDatas1() {
  for (Flag* flag : {&GameEntered, &GameEntered2}) {
    if (!sharedobj3[flag->key()].exists()) *flag = false;
  }
  restoreFields();
  matchLangstrToLanguage();
  // Bounded as a cloud copy is: the count decides against the cloud and feeds the leaderboard.
  if (totalCoins < 0) totalCoins = 0;
  const int completedLevels = completed.count(1, kReleasedLevels);
  if (LearderValue != completedLevels) LearderValue = completedLevels;
  if (!GameEntered) {
    // A player of an old build who has been in level 1 has seen its tutorial.
    GameEntered = true;
    if (arrWaitingRemove.contains(1)) Tutvar = true;
  }
}

void SharedState::matchLangstrToLanguage() {
  const std::string number = std::to_string(languageIndex() + 1);
  if (Langstr.get() != number) Langstr = languageIndex() == 0 ? "" : number;
}

void SharedState::chooseLanguage(int number) {
  Language = std::string(stage::kLanguages.at(number - 1).name);
  Langstr = std::to_string(number);
}

stage::LanguageIndex SharedState::languageIndex() const {
  return stage::findLanguage(Language.get()).value_or(0);
}

SavedList& SharedState::currentLevels(int level) {
  if (level <= 100) return arrcurrentLevela;
  return level <= 200 ? arrcurrentLevelb : arrcurrentLevelc;
}

}  // namespace shell
