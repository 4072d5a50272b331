// The news panel: the maker's other games, the newest one, the update notice and the contact row.
#include "services/NewsPanel.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "services/Events.h"
#include "services/NewGamePromotion.h"
#include "services/NewsBadge.h"
#include "services/Updates.h"
#include "stage/Row.h"

namespace services {
namespace {

using engine::ShellAction;
using OtherGame = platform::Settings::OtherGame;
using stage::On;

// A bar's list is cut to this length. shown() picks the frame of `m1` as well as the game, so no
// frame past this number is asked for.
constexpr std::size_t kBar1Frames = 18;
constexpr std::size_t kBar2Frames = 11;
constexpr double kDimmed = .3;
constexpr stage::Point kCardPitch{472, 176};

// Each name is a child of `reach.via`, and the buttons are handed to closeUp in this order.
constexpr std::array<std::pair<const char*, ShellAction>, 5> kContacts{{
    {"mailquv", ShellAction::EmailQuv1c},
    {"fbquv", ShellAction::FbQuv1c},
    {"instaquv", ShellAction::InstaQuv1c},
    {"tweetquv", ShellAction::TweetQuv1c},
    {"watsappquv", ShellAction::WatsappQuv1c},
}};

// first() is undefined for a count beyond the span's size, hence the min. The result is a view, so
// the settings must outlive the panel.
std::span<const OtherGame> atMost(std::size_t count, std::span<const OtherGame> games) {
  return games.first(std::min(count, games.size()));
}

}  // namespace

// The position is saved and the list comes from the settings, so the list can be shorter than the
// position: 7 with 5 games gives 5. An empty list gives 0, so callers rule that out before they
// use shown() - 1 as an index.
int NewsPanel::Bar::shown() const { return std::min<int>(position, std::ssize(games)); }

NewsPanel::NewsPanel(const shell::Context& context, const platform::Settings& settings,
                     shell::OutgoingLinks& links, Events& events, const NewGamePromotion& promotion,
                     Updates& updates)
    : context_(context),
      links_(links),
      events_(events),
      promotion_(promotion),
      updates_(updates),
      bar1_{"cards.gamebar1", atMost(kBar1Frames, settings.promotions.newsBar1),
            context.state.fpromonews1},
      bar2_{"cards.gamebar2", atMost(kBar2Frames, settings.promotions.newsBar2),
            context.state.fpromonews2} {}

// Places a new panel each time and wires its close button and contacts. setUp() comes last because
// it fills in the cards of `news_panel_`.
void NewsPanel::news_btnFun() {
  news_panel_ = context_.screens.place(shell::Layer::Panels, "news_panel", "news_panel");
  news_panel_["btnClose"].on(On::Press, "btnCloseFun", [this] {
    news_panel_.remove();
    context_.sounds.btnSoundFun();
  });
  std::vector<stage::Clip> row;
  for (const auto& [name, action] : kContacts) {
    const stage::Clip button = news_panel_["reach.via"][name];
    button.on(On::Click, "contact",
              [this, link = action] { context_.peers.menus->openContactLink(link); });
    // Each button's visibility is settled here, before closeUp lays out the row.
    links_.showIfUseful(button, action);
    row.push_back(button);
  }
  news_panel_["reach"].setVisible(links_.leadsAnywhere(ShellAction::ContactFun2));
  stage::closeUp(row, stage::RowAlign::Centre);
  setUp();
}

// Runs on opening and again after each press on a bar. arrange() must stay last, since it lays out
// just the cards that the steps before it left visible.
void NewsPanel::setUp() {
  showBar(bar1_);
  showBar(bar2_);
  showUpdateNotice();
  showNewestGame();
  arrange();
}

// The handler keeps a reference to the bar, which works because both bars are members and not
// temporaries.
void NewsPanel::showBar(const Bar& bar) {
  const stage::Clip card = news_panel_[bar.name];
  card.setVisible(!bar.games.empty());
  if (bar.games.empty()) return;
  // Frames count from 1 and the list from 0: at position 3 the card stops on frame 3 and takes its
  // tag from games[2].
  card["m1"].gotoAndStop(bar.shown());
  card["tag"].setText(bar.games[bar.shown() - 1].tag);
  card["N1"].on(On::Press, "gamebarFun", [this, &bar] { gamebarFun(bar); });
}

void NewsPanel::showUpdateNotice() {
  const stage::Clip newupdate = news_panel_["cards.newupdate"];
  const bool isNewer = updates_.isNewerVersionKnown();
  // Without a newer version the notice still appears once the first bar has reached its last game,
  // but then on frame 1, with its button dimmed and taking no input.
  newupdate.setVisible(isNewer || (!bar1_.games.empty() && bar1_.isAtEnd()));
  newupdate["updtxt"].gotoAndStop(isNewer ? 2 : 1);
  newupdate["updatemc"].setAlpha(isNewer ? 1 : kDimmed);
  newupdate["updatemc"].setInputEnabled(isNewer);
  newupdate["updatemc"].setVisible(updates_.hasStorePage());
  newupdate["updatemc"].on(On::Press, "updatenewversion", [this] {
    context_.sounds.btnSoundFun();
    updates_.openStorePage();
  });
}

void NewsPanel::showNewestGame() {
  const stage::Clip gamebar = news_panel_["cards.gamebar"];
  const stage::Clip iconmc = promotion_.makeIcon();
  gamebar.setVisible(static_cast<bool>(iconmc));
  if (!iconmc) return;
  // setUp() runs repeatedly on the same panel, so the previous icon is taken out before the new
  // one goes in.
  gamebar["ic"].removeChildren();
  gamebar["ic"].addChild(iconmc);
  gamebar["tag"].setText(promotion_.campaign().NewgameNameId);
  gamebar["N1"].on(On::Press, "newgamenavigate", [this] { newgamenavigate(); });
}

// Two cards to a row, centred, however many there are.
void NewsPanel::arrange() {
  std::vector<stage::Clip> cards = news_panel_["cards"].children();
  // This drops handles from a local list; the hidden cards stay on the stage.
  std::erase_if(cards, [](const stage::Clip& card) { return !card.visible(); });
  const int count = static_cast<int>(cards.size());
  const int rows = (count + 1) / 2;
  for (int index = 0; index < count; ++index) {
    const bool isAlone = index % 2 == 0 && index + 1 == count;
    // With three cards, the first two get columns -.5 and .5 (x -236 and 236) in row -.5 (y -88),
    // and the last stands alone at x 0, y 88.
    const double column = isAlone ? 0 : index % 2 - .5;
    const double row = index / 2 - (rows - 1) / 2.0;
    cards[index].setPosition({column * kCardPitch.x, row * kCardPitch.y});
  }
  news_panel_["noNews"].setVisible(cards.empty());
}

// The game is looked up, opened and logged before the position moves, because shown() depends on
// the position. With three games at position 2, this press opens the second game, and later
// presses open the third.
void NewsPanel::gamebarFun(const Bar& bar) {
  context_.sounds.btnSoundFun();
  const OtherGame& game = bar.games[bar.shown() - 1];
  links_.open(game.link);
  events_.logMoreGameNewsEvent(game.tag);
  if (!bar.isAtEnd()) bar.position += 1;
  setUp();
}

void NewsPanel::newgamenavigate() {
  context_.sounds.btnSoundFun();
  // isDue() in the schedule refuses while this is set, until a new campaign clears it.
  context_.state.dont_showN = true;
  context_.state.get_now = true;
  links_.open(promotion_.campaign().newGamelaunchLink1);
  events_.logMoreGameTitlePage(promotion_.campaign().NewgameNameId);
  if (context_.screens.isOn(shell::Screen::LevelMap)) setNewsBadge(context_.screens, false);
}

}  // namespace services
