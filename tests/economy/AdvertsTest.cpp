// Consent, rewarded adverts and the coin panel: with the desktop's service, and with a slow one.
#include <gtest/gtest.h>

#include "shell/Shell.h"
#include "tools/drive/Driver.h"

namespace {

using platform::ConsentStatus;

// The coin panel is driven with two services: the desktop's, whose card has to run for about five
// seconds before it pays 2 coins, and SlowAdverts, where the test itself sends the loaded, failed
// and rewarded events. Consent comes first, since it decides whether a rewarded advert is created
// at all. Events from the slow service are sent inside the stage's dispatch, through the listener
// that the game handed over when the advert was created.
TEST(DesktopAdverts, OnlyWatchingToTheEndRewards) {
  drive::Driver driver;
  driver.run(R"(
    title
    tap earnbtn
    expect shown.versiontxt false
    tap cp1
    wait 4900
    back
    tap advertCard.btnClose
    wait 1000
    expect main.totalCoins 15
    expect shown.exit_panel false
    expect shown.popupMc false

    tap cp1
    wait 20000
    tap advertCard.btnClose
    expect text.shop.cointxt 17
    tap shop.bonus
    tap mcGiftNotFound.btnClose
    tap closebtn
    expect shown.versiontxt true
    expect text.Titlepanel.cointxt 17
    restart
    title
    expect main.tcoin 17
    expect text.Nxt_Reward_txt 3
  )");
}

// Time in the background does not count: 3000 and 1900 make 4900, which is still unpaid, and 200
// more bring the 2 coins. An advert cut off at 4900 by a restart is lost and is not paid
// afterwards.
TEST(DesktopAdverts, AnInterruptedAdvertPaysOnceAndOnlyWhenWatched) {
  drive::Driver().run(R"(
    title
    tap earnbtn
    tap cp1
    wait 3000
    background
    wait 20000
    foreground
    wait 1900
    expect main.totalCoins 15
    wait 200
    expect main.totalCoins 17

    # Coming back to a finished card does not run it again.
    background
    foreground
    wait 20000
    restart
    title
    expect main.totalCoins 17

    tap earnbtn
    tap cp1
    wait 4900
    restart
    title
    expect main.totalCoins 17
  )");
}

TEST(DesktopAdverts, TheAnswerIsKeptAndCanBeChanged) {
  drive::Driver driver;
  driver.waitUntil("the notice", [&] { return driver.canReach("langPop.cls"); });
  // The refusal survives the restart, so the form does not come back by itself. With it in force
  // the advert button opens adspanel at once, without the waiting sign pros1, and the way to
  // change the answer leads through that panel.
  driver.run(R"(
    tap langPop.cls
    until screen Title
    tap btnDecline
    restart
    until screen Title
    expect shown.consentForm false
    tap earnbtn
    tap cp1
    expect shown.pros1 false
    tap adspanel.test_btn
    tap btnAllow
    expect shown.adspanel false
    tap cp1
    tap advertCard.btnClose
    tap closebtn

    # Withdrawing it also drops the advert that was ready.
    tap setting_mc
    tap test_btn
    tap btnDecline
    title
    tap earnbtn
    tap cp1
    expect shown.adspanel true
  )");
}

TEST(DesktopAdverts, WithoutAUnitThereIsNoVideo) {
  drive::Options options;
  options.settings.services.rewardedAdvertUnit = "";
  // The panel that says so, and its close button, make no sound of their own.
  drive::Driver(options).run(
      "title\ntap earnbtn\ntap cp1\ntap adspanel.btnClose\nexpect sounds none\n"
      "expect shown.adspanel false");
}

// A service that loads an advert only when the test says so.
class SlowAdverts : public platform::Adverts {
 public:
  // The consent calls answer before they return, so the whole consent flow is over within one call
  // and only the advert itself is slow.
  void requestConsentUpdate(Answer answer) override { answer(updates); }
  ConsentStatus consentStatus() const override { return status; }
  bool isConsentFormAvailable() const override { return hasForm; }
  void loadConsentForm(Answer answer) override { answer(formLoads); }
  void showConsentForm(std::function<void()> dismissed) override { dismissed(); }
  // The listener is kept as a plain pointer and belongs to the game, so it may be used only while
  // the driver exists.
  std::unique_ptr<platform::RewardedAd> createRewarded(
      const std::string&, platform::RewardedAd::Listener& listener) override {
    ++units;
    game = &listener;
    return std::make_unique<Unit>(*this);
  }

  // The defaults describe a player whose consent is already obtained, which is enough for an
  // advert to be created without further setup.
  bool updates = true;
  ConsentStatus status = ConsentStatus::Obtained;
  bool hasForm = true;
  bool formLoads = true;

  int units = 0;
  int shown = 0;
  // Null until the game creates its rewarded advert, so a test has to bring the game that far
  // before sending events.
  platform::RewardedAd::Listener* game = nullptr;

 private:
  struct Unit : platform::RewardedAd {
    explicit Unit(SlowAdverts& service) : service(service) {}
    void load() override {}
    // The advert never reports itself as loaded. The game can learn it only from the adLoaded
    // event that a test sends.
    bool isLoaded() const override { return false; }
    void show() override { ++service.shown; }
    SlowAdverts& service;
  };
};

// The options hold only a pointer, so the service must be declared before the driver and outlive
// it.
drive::Options with(SlowAdverts& service) {
  drive::Options options;
  options.adverts = &service;
  return options;
}

TEST(Consent, DecidesWhetherAdvertsStart) {
  using enum ConsentStatus;
  // Only a form that is required but fails to load holds the advert back. A failed update or a
  // missing form still gives one unit, and consentShowed is expected only where consent was
  // obtained or the form was answered.
  const struct {
    const char* name;
    bool updates;
    ConsentStatus status;
    bool hasForm, formLoads;
    int units;
    bool consentShowed;
  } cases[] = {
      {"the update fails", false, Obtained, true, true, 1, false},
      {"obtained", true, Obtained, true, true, 1, true},
      {"not required", true, NotRequired, true, true, 1, false},
      {"the form is answered", true, Required, true, true, 1, true},
      {"there is no form", true, Required, false, true, 1, false},
      {"the form does not load", true, Required, true, false, 0, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    SlowAdverts service;
    service.updates = each.updates;
    service.status = each.status;
    service.hasForm = each.hasForm;
    service.formLoads = each.formLoads;
    drive::Driver driver(with(service));
    driver.run("title");
    EXPECT_EQ(service.units, each.units);
    EXPECT_EQ(driver.shell().state.consent_showed.get(), each.consentShowed);

    // Running the consent flow a second time must leave the number of units as it was. The popup
    // stays up only in the case where the form did not load.
    driver.stage().dispatch([&] { driver.shell().peers.economy->ShowFun(); });
    EXPECT_EQ(service.units, each.units) << "a reopened form starts nothing twice";
    EXPECT_EQ(static_cast<bool>(driver.shown("consentrtpopup")), !each.formLoads);
  }
}

TEST(SlowAdvert, PlaysOnlyForAPlayerWhoIsStillWaiting) {
  SlowAdverts service;
  drive::Driver driver(with(service));
  const auto loaded = [&] { driver.stage().dispatch([&] { service.game->adLoaded(); }); };
  const auto failed = [&] { driver.stage().dispatch([&] { service.game->adFailedToLoad(3); }); };

  // Closing the panel gives up the wait, even though it is opened again at once. Neither the late
  // load nor the late failure may then have a visible effect.
  driver.run("title\ntap earnbtn\ntap cp1\nexpect shown.pros1 true\ntap closebtn\ntap earnbtn");
  loaded();
  failed();
  EXPECT_EQ(service.shown, 0);

  // A failure during the wait ends it and shows adspanel, so a load that comes after it does not
  // play.
  driver.run("expect shown.adspanel false\ntap cp1");
  failed();
  driver.run("expect shown.pros1 false\ntap adspanel.btnClose");
  loaded();
  EXPECT_EQ(service.shown, 0);

  driver.run("tap cp1");
  loaded();
  EXPECT_EQ(service.shown, 1);
  // The advert was shown, but no reward event was sent, so the balance stays at 15.
  driver.run("expect shown.pros1 false\nexpect main.totalCoins 15");
}

TEST(SlowAdvert, ItsRewardClaimsOnlyAnAchievementThatWasReached) {
  SlowAdverts service;
  drive::Driver driver(with(service));
  const auto reward = [&] { driver.stage().dispatch([&] { service.game->adRewarded(); }); };

  // Nothing has been reached yet, so the first reward pays nothing. Once 1 is reached, the same
  // event pays 2 coins and records 1 as claimed.
  driver.run("title\ntap Achievebtn\ntap fmc2");
  reward();
  driver.run("expect main.totalCoins 15");

  driver.stage().dispatch([&] { driver.shell().peers.economy->AchievementFun(1); });
  reward();
  driver.run("expect main.totalCoins 17\nexpect main.Arr_isAchieveGet [1]");
}

}  // namespace
