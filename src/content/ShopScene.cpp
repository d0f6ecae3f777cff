#include "content/ShopScene.h"

#include "ads/buttonshowvideo.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "shop/BoardGrid.h"
#include "shop/ShopManager.h"
#include "shop/ShopUI.h"
#include "state/CharButton.h"
#include "state/StateServices.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace content {

namespace {

using engine::SceneObject;
using engine::Vec2;
using game::ShopManager;
namespace ui = engine::ui;

constexpr int starSlots = 5;
constexpr engine::Color captionColour{0.78f, 0.86f, 1.0f, 1};

SceneObject& element(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    SceneObject& o = engine::Runtime::current().createObject(std::move(name), &parent);
    o.transform().localPosition = {position.x, position.y, 0};
    o.add<ui::UiRect>().size = size;
    return o;
}

ui::Image& picture(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const engine::Sprite& sprite) {
    auto& image = element(parent, std::move(name), position, size).add<ui::Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

// A hero's picture, kept in proportion.
ui::Image& portrait(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    auto& image = picture(parent, std::move(name), position, size, {});
    image.preserveAspect = true;
    return image;
}

ui::Text& label(SceneObject& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize,
                ui::Text::Align align = ui::Text::Align::Center) {
    auto& t = element(parent, std::move(name), position, size).add<ui::Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.align = align;
    return t;
}

// A listener that runs one operation of the shop's controller, whichever controller the scene has when
// the button is pressed.
std::function<void()> shopCall(void (ShopManager::*operation)()) {
    return [operation] {
        if (auto shop = ShopManager::Instance()) ((*shop).*operation)();
    };
}

// Every button of the shop clicks before it acts.
ui::Button& button(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const engine::Sprite& look) {
    SceneObject& o = element(parent, std::move(name), position, size);
    o.add<ui::Image>().sprite = look;
    auto& b = o.add<ui::Button>();
    b.addListener(shopCall(&ShopManager::ButtonClickSound));
    return b;
}

ui::Button& operationButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const engine::Sprite& look,
                            void (ShopManager::*operation)()) {
    ui::Button& b = button(parent, std::move(name), position, size, look);
    b.addListener(shopCall(operation));
    return b;
}

// A button showing a coin and a price label; returns the label.
ui::Text& priceButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const ArtLibrary& art,
                      void (ShopManager::*operation)()) {
    SceneObject& o = operationButton(parent, std::move(name), position, size, art.sprite("ui/button/rect/green/normal"),
                                     operation).object();
    const float coin = size.y * 0.5f;
    picture(o, "Coin", {-size.x / 2 + coin * 0.5f + 26, 2}, {coin, coin}, art.sprite("ui/coin"));
    auto& price = label(o, "Price", {coin * 0.5f + 10, 2}, {size.x - coin - 50, size.y - 20}, "", size.y * 0.36f);
    price.bold = true;
    return price;
}

// A full-screen layer that dims what lies behind it and takes the presses meant for it.
SceneObject& shade(SceneObject& parent, std::string name, float alpha) {
    SceneObject& layer = element(parent, std::move(name), {0, 0}, {0, 0});
    layer.get<ui::UiRect>()->stretch = true;
    layer.add<ui::Image>().color = {0, 0.02f, 0.08f, alpha};
    return layer;
}

// A panel with its title in the header band, the art's band being 150 reference pixels high.
SceneObject& dialog(SceneObject& layer, Vec2 size, const engine::Sprite& look, std::string title, float titleSize = 64) {
    SceneObject& d = element(layer, "Dialog", {0, 0}, size);
    d.add<ui::Image>().sprite = look;
    label(d, "Title", {0, size.y / 2 - 75}, {size.x - 260, 120}, std::move(title), titleSize).bold = true;
    return d;
}

// The close button at the dialog's top right corner hides the whole layer. Every close button is named
// "Close", the name the back key presses first.
void closeButton(SceneObject& d, SceneObject& layer, const ArtLibrary& art) {
    const Vec2 size = d.get<ui::UiRect>()->size;
    button(d, "Close", {size.x / 2 - 62, size.y / 2 - 62}, {110, 110}, art.sprite("ui/close"))
        .addListener([panel = layer.ref()] {
            if (auto* p = panel.get()) p->setActive(false);
        });
}

// A row of star slots: dim stars behind, lit stars in front; the lit ones are what ShowStar shows.
std::vector<engine::Ref<SceneObject>> stars(SceneObject& parent, Vec2 centre, const ArtLibrary& art) {
    constexpr float size = 60, step = 66;
    const auto slot = [&](int i) {
        return Vec2{centre.x + (static_cast<float>(i) - (starSlots - 1) / 2.0f) * step, centre.y};
    };
    for (int i = 0; i < starSlots; ++i)
        picture(parent, "StarSlot" + std::to_string(i + 1), slot(i), {size, size}, art.sprite("ui/star/off"));
    std::vector<engine::Ref<SceneObject>> lit;
    for (int i = 0; i < starSlots; ++i)
        lit.push_back(picture(parent, "Star" + std::to_string(i + 1), slot(i), {size, size}, art.sprite("ui/star/on"))
                          .object().ref());
    return lit;
}

struct Board {
    engine::Ref<SceneObject> content;
    engine::Ref<SceneObject> shopUI;
    engine::Ref<ui::Image> avatarChoosen;
    engine::Ref<SceneObject> unlockBtn, priceImg, statBtn, skillBtn;
    engine::Ref<ui::Text> priceTxt, coinTxt, diamondTxt;
};

constexpr Vec2 boardCell{246, 380};
constexpr Vec2 boardSpacing{15, 20};

// The shop's main panel: the header with the way back, the balances, the trade and the video; the hero board;
// and the column of the selected hero.
Board mainPanel(SceneObject& canvas, const ArtLibrary& art) {
    Board b;
    SceneObject& root = element(canvas, "shopUI", {0, 0}, {0, 0});
    root.get<ui::UiRect>()->stretch = true;
    root.add<game::ShopUI>();
    b.shopUI = root.ref();

    SceneObject& panel = element(root, "Panel", {0, -10}, {1800, 1000});
    panel.add<ui::Image>().sprite = art.sprite("ui/panel/shop");

    constexpr float header = 425;
    operationButton(panel, "LoadSceenMenu", {-815, header}, {120, 120}, art.sprite("ui/icon/back"),
                    &ShopManager::LoadSceenMenu);
    label(panel, "Title", {-520, header}, {440, 120}, "Hero Shop", 72).bold = true;

    picture(panel, "CoinIcon", {-130, header}, {84, 84}, art.sprite("ui/coin"));
    auto& coins = label(panel, "coinTxt", {10, header}, {180, 90}, "0", 54, ui::Text::Align::Left);
    coins.bold = true;
    b.coinTxt = coins;
    picture(panel, "DiamondIcon", {160, header}, {84, 84}, art.sprite("ui/diamond"));
    auto& diamonds = label(panel, "diamondTxt", {270, header}, {130, 90}, "0", 54, ui::Text::Align::Left);
    diamonds.bold = true;
    b.diamondTxt = diamonds;

    SceneObject& trade = operationButton(panel, "CheckCoinForTrade", {500, header}, {300, 110},
                                         art.sprite("ui/button/rect/blue/normal"), &ShopManager::CheckCoinForTrade)
                             .object();
    picture(trade, "Diamond", {-102, 2}, {52, 52}, art.sprite("ui/diamond"));
    label(trade, "Label", {0, 2}, {170, 80}, "20 \u2192 200", 30).bold = true;
    picture(trade, "Coin", {102, 2}, {52, 52}, art.sprite("ui/coin"));

    SceneObject& video = operationButton(panel, "WatchVideoReward", {770, header}, {200, 110},
                                         art.sprite("ui/button/rect/orange/normal"), &ShopManager::WatchVideoReward)
                             .object();
    video.add<game::buttonshowvideo>();
    picture(video, "Icon", {-50, 2}, {70, 70}, art.sprite("ui/icon/video"));
    label(video, "Label", {36, 2}, {100, 80}, "+100", 32).bold = true;

    SceneObject& content = element(panel, "Board", {-235, -75},
                                   {5 * boardCell.x + 4 * boardSpacing.x, 2 * boardCell.y + boardSpacing.y});
    auto& grid = content.add<game::BoardGrid>();
    grid.columns = 5;
    grid.cellSize = boardCell;
    grid.spacing = boardSpacing;
    b.content = content.ref();

    // The selected hero.
    constexpr float column = 655;
    // A soft light behind the portrait; the hint lies where the selected hero's buttons will cover it.
    auto& glow = picture(panel, "Spotlight", {column, 90}, {460, 460}, art.sprite("fx/charge"));
    glow.color = {0.45f, 0.9f, 1.0f, 0.35f};
    label(panel, "PickHint", {column, -400}, {360, 110}, "Tap a hero on the board", 38).color = captionColour;
    b.avatarChoosen = portrait(panel, "avatarChoosen", {column, 70}, {320, 480});

    SceneObject& stat = operationButton(panel, "statBtn", {column, -265}, {380, 120},
                                        art.sprite("ui/button/rect/orange/normal"), &ShopManager::ShowStatUpgrade)
                            .object();
    label(stat, "Label", {0, 2}, {340, 100}, "Stats", 48).bold = true;
    SceneObject& skill = operationButton(panel, "skillBtn", {column, -405}, {380, 120},
                                         art.sprite("ui/button/rect/blue/normal"), &ShopManager::ShowSkillUpgrade)
                             .object();
    label(skill, "Label", {0, 2}, {340, 100}, "Skills", 48).bold = true;
    stat.setActive(false);
    skill.setActive(false);
    b.statBtn = stat.ref();
    b.skillBtn = skill.ref();

    // The price badge sits on the unlock button, so it is never in view without the button.
    SceneObject& unlock = operationButton(panel, "unlockBtn", {column, -400}, {380, 130},
                                          art.sprite("ui/button/rect/green/normal"), &ShopManager::UnlockBtnClicked)
                              .object();
    label(unlock, "Label", {0, 2}, {340, 110}, "Unlock", 52).bold = true;
    SceneObject& badge = element(unlock, "priceImg", {0, 135}, {300, 100});
    badge.add<ui::Image>().sprite = art.sprite("ui/price");
    auto& price = label(badge, "priceTxt", {36, 0}, {200, 80}, "", 48);
    price.bold = true;
    unlock.setActive(false);
    b.unlockBtn = unlock.ref();
    b.priceImg = badge.ref();
    b.priceTxt = price;
    return b;
}

// The board button every hero's button is a copy of.
engine::Ref<SceneObject> boardButtonTemplate(const ArtLibrary& art) {
    engine::Runtime& runtime = engine::Runtime::current();
    SceneObject& simple = runtime.createTemplate("CharButton");
    simple.add<ui::UiRect>().size = boardCell;
    simple.add<ui::Image>().sprite = art.sprite("ui/panel/board");
    simple.add<ui::Button>().addListener(shopCall(&ShopManager::ButtonClickSound));
    auto& holder = simple.add<game::CharButton>();
    auto& name = label(simple, "Name", {0, boardCell.y / 2 - 36}, {boardCell.x - 16, 60}, "", 23);
    name.bold = true;
    holder.nameTxt = name;
    holder.avatar = picture(simple, "Avatar", {0, 28}, {196, 196}, {});
    holder.lock_Img = picture(simple, "Lock", {0, 28}, {80, 94}, art.sprite("ui/lock"));
    auto& info = label(simple, "Info", {0, -118}, {boardCell.x - 24, 116}, "", 20);
    info.wrap = true;
    holder.infoTxt = info;
    return simple.ref();
}

struct StatPanel {
    engine::Ref<SceneObject> root;
    engine::Ref<ui::Image> avatarStat, healImg, manaImg;
    std::vector<engine::Ref<SceneObject>> listStarStat;
    engine::Ref<ui::Text> nameStatTxt, coinHealTxt, coinManaTxt;
};

// One stat row: its name, the bar with its fill, and the upgrade button with its price.
void statRow(SceneObject& d, std::string_view stat, float y, const std::string& barLook, const std::string& buttonName,
             void (ShopManager::*operation)(), const ArtLibrary& art, engine::Ref<ui::Image>& fill,
             engine::Ref<ui::Text>& price) {
    const std::string name(stat);
    label(d, name + "Caption", {110, y + 70}, {520, 60}, name, 40, ui::Text::Align::Left).bold = true;
    SceneObject& frame = element(d, name + "Bar", {110, y}, {520, 56});
    frame.add<ui::Image>().sprite = art.sprite("ui/bar/frame");
    auto& bar = element(frame, name == "Health" ? "healImg" : "manaImg", {0, 0}, {496, 36}).add<ui::Image>();
    bar.sprite = art.sprite(barLook);
    bar.type = ui::Image::Type::Filled;
    bar.fillMethod = ui::Image::FillMethod::Horizontal;
    bar.raycastTarget = false;
    fill = bar;
    price = priceButton(d, buttonName, {470, y}, {200, 104}, art, operation);
}

StatPanel statPanel(SceneObject& canvas, const ArtLibrary& art) {
    StatPanel p;
    SceneObject& layer = shade(canvas, "statUpgradePnl", 0.7f);
    SceneObject& d = dialog(layer, {1200, 800}, art.sprite("ui/panel/stat"), "Health and Mana");
    closeButton(d, layer, art);
    auto& name = label(d, "nameStatTxt", {-365, 205}, {420, 70}, "", 48);
    name.bold = true;
    p.nameStatTxt = name;
    p.listStarStat = stars(d, {-365, 140}, art);
    p.avatarStat = portrait(d, "avatarStat", {-365, -125}, {290, 435});
    statRow(d, "Health", 130, "ui/bar/health", "UpgradeHealthBtnCicked", &ShopManager::UpgradeHealthBtnCicked, art,
            p.healImg, p.coinHealTxt);
    statRow(d, "Mana", -110, "ui/bar/mana", "UpgradeManaBtnCicked", &ShopManager::UpgradeManaBtnCicked, art, p.manaImg,
            p.coinManaTxt);
    auto& hint = label(d, "FormHint", {170, -300}, {760, 100},
                       "Raise both close to their limits and your hero takes a new form", 30);
    hint.color = captionColour;
    hint.wrap = true;
    layer.setActive(false);
    p.root = layer.ref();
    return p;
}

struct SkillPanel {
    engine::Ref<SceneObject> root, lastSkillPnl;
    engine::Ref<ui::Image> avatarUpgrade;
    std::vector<engine::Ref<SceneObject>> listStar;
    engine::Ref<ui::Text> namePlayer;
    std::vector<game::SkillObject> listSkill;
};

SkillPanel skillPanel(SceneObject& canvas, const ArtLibrary& art) {
    SkillPanel p;
    SceneObject& layer = shade(canvas, "upgradePnl", 0.7f);
    SceneObject& d = dialog(layer, {1400, 900}, art.sprite("ui/panel/upgrade"), "Upgrade Skills");
    closeButton(d, layer, art);
    auto& name = label(d, "namePlayer", {-420, 255}, {480, 70}, "", 50);
    name.bold = true;
    p.namePlayer = name;
    p.listStar = stars(d, {-420, 190}, art);
    p.avatarUpgrade = portrait(d, "avatarUpgrade", {-420, -95}, {280, 420});
    operationButton(d, "BackPlayer", {-615, -95}, {100, 128}, art.sprite("ui/arrow/left"), &ShopManager::BackPlayer);
    operationButton(d, "NextPlayer", {-225, -95}, {100, 128}, art.sprite("ui/arrow/right"), &ShopManager::NextPlayer);

    constexpr std::array<void (ShopManager::*)(), 4> upgrades{&ShopManager::UpgradeSkill1, &ShopManager::UpgradeSkill2,
                                                             &ShopManager::UpgradeSkill3, &ShopManager::UpgradeSkill4};
    for (int k = 0; k < 4; ++k) {
        const std::string number = std::to_string(k + 1);
        SceneObject& row = element(d, k == 3 ? "lastSkillPnl" : "SkillRow" + number, {250, 215 - 165 * static_cast<float>(k)},
                                   {800, 150});
        row.add<ui::Image>().color = {1, 1, 1, 0.07f};
        game::SkillObject s;
        s.skilImg = picture(row, "skilImg", {-320, 0}, {124, 124}, {});
        auto& skillName = label(row, "nameTxt", {-50, 34}, {420, 56}, "", 36, ui::Text::Align::Left);
        skillName.bold = true;
        s.nameTxt = skillName;
        label(row, "DamageCaption", {-185, -30}, {150, 44}, "Damage", 28, ui::Text::Align::Left).color = captionColour;
        s.damageTxt = label(row, "damageTxt", {-50, -30}, {110, 44}, "", 30, ui::Text::Align::Left);
        label(row, "LevelCaption", {40, -30}, {100, 44}, "Level", 28, ui::Text::Align::Left).color = captionColour;
        s.percentLevel = label(row, "percentLevel", {140, -30}, {100, 44}, "", 30, ui::Text::Align::Left);
        s.coinUpgrade = priceButton(row, "UpgradeSkill" + number, {290, 0}, {200, 104}, art, upgrades[k]);
        p.listSkill.push_back(s);
        if (k == 3) p.lastSkillPnl = row.ref();
    }
    layer.setActive(false);
    p.root = layer.ref();
    return p;
}

// A closable notice with a title and a message, hidden until the shop shows it.
engine::Ref<SceneObject> noticePanel(SceneObject& canvas, const ArtLibrary& art, const char* name, const char* title,
                                     const char* message) {
    SceneObject& layer = shade(canvas, name, 0.55f);
    SceneObject& d = dialog(layer, {800, 460}, art.sprite("ui/panel/alert"), title, 52);
    closeButton(d, layer, art);
    label(d, "Message", {0, -45}, {680, 220}, message, 38).wrap = true;
    layer.setActive(false);
    return layer.ref();
}

engine::Ref<SceneObject> alertPanel(SceneObject& canvas, const ArtLibrary& art) {
    return noticePanel(canvas, art, "alertPnl", "Not enough coins",
                       "Win battles, trade diamonds or watch a video to earn more coins.");
}

// A purchase the saved game could not take (a full or failing disk) is not made; this says so.
engine::Ref<SceneObject> saveFailedPanel(SceneObject& canvas, const ArtLibrary& art) {
    return noticePanel(canvas, art, "saveFailedPnl", "Not saved",
                       "The game could not save, so nothing was bought. Your coins are as they were.");
}

engine::Ref<SceneObject> unlockPanel(SceneObject& canvas, const ArtLibrary& art) {
    SceneObject& layer = shade(canvas, "gotPnl", 0.45f);
    SceneObject& d = dialog(layer, {900, 700}, art.sprite("ui/panel/unlock"), "Unlocked!");
    picture(d, "Star", {0, -75}, {240, 240}, art.sprite("ui/star/on"));
    label(d, "Message", {0, -270}, {800, 90}, "A new hero joins your team", 40).bold = true;
    layer.setActive(false);
    return layer.ref();
}

SceneObject& canvas(std::string name, int sortingOrder) {
    SceneObject& o = engine::Runtime::current().createObject(std::move(name));
    o.add<ui::Canvas>().sortingOrder = sortingOrder;
    o.add<ui::UiRect>().stretch = true;
    return o;
}

void dataError(const std::string& error) {
    SceneObject& c = canvas("Canvas", 0);
    label(c, "DataError", {0, 0}, {1700, 600}, "Lanestrike cannot open the shop: " + error, 40).wrap = true;
}

}  // namespace

ShopScene::ShopScene(SceneContent::LoadResult loaded)
    : content_(std::move(loaded.content)), error_(std::move(loaded.error)) {}

void ShopScene::operator()() const {
    engine::Runtime& runtime = engine::Runtime::current();
    if (!content_) {
        dataError(error_);
        return;
    }
    const SceneContent& content = *content_;
    const ArtLibrary& art = content.art;
    game::StateServices::create(runtime, content.data, content.art, content.sounds);

    // The alert and the unlock panel come first, on a canvas above the shop: the back key closes the
    // innermost popup first, and it takes the first "Close" in scene order.
    SceneObject& popups = canvas("PopupCanvas", 10);
    const engine::Ref<SceneObject> alert = alertPanel(popups, art);
    const engine::Ref<SceneObject> got = unlockPanel(popups, art);
    const engine::Ref<SceneObject> saveFailed = saveFailedPanel(popups, art);

    SceneObject& main = canvas("Canvas", 0);
    auto& background = element(main, "Background", {0, 0}, {0, 0});
    background.get<ui::UiRect>()->stretch = true;
    background.add<ui::Image>().sprite = art.sprite("ui/menu/background");
    const Board board = mainPanel(main, art);
    const StatPanel stat = statPanel(main, art);
    SkillPanel skill = skillPanel(main, art);
    const engine::Ref<SceneObject> simple = boardButtonTemplate(art);

    // The controller comes after the panels: the main panel's ShopUI sees no controller when the scene
    // first activates it, so the shop's own start-up is what builds the board the first time.
    auto& shop = runtime.createObject("ShopManager").add<ShopManager>();
    shop.simpleBtn = {simple};
    shop.contentPnl = {board.content};
    shop.shopUI = board.shopUI;
    shop.lastSkillPnl = skill.lastSkillPnl;
    shop.unlockBtn = board.unlockBtn;
    shop.statBtn = board.statBtn;
    shop.skillBtn = board.skillBtn;
    shop.priceImg = board.priceImg;
    shop.avatarChoosen = board.avatarChoosen;
    shop.priceTxt = board.priceTxt;
    shop.coinTxt = board.coinTxt;
    shop.diamondTxt = board.diamondTxt;
    shop.gotPnl = got;
    shop.upgradePnl = skill.root;
    shop.avatarUpgrade = skill.avatarUpgrade;
    shop.listStar = skill.listStar;
    shop.namePlayer = skill.namePlayer;
    shop.statUpgradePnl = stat.root;
    shop.avatarStat = stat.avatarStat;
    shop.listStarStat = stat.listStarStat;
    shop.nameStatTxt = stat.nameStatTxt;
    shop.coinHealTxt = stat.coinHealTxt;
    shop.coinManaTxt = stat.coinManaTxt;
    shop.healImg = stat.healImg;
    shop.manaImg = stat.manaImg;
    shop.alertPnl = alert;
    shop.saveFailedPnl = saveFailed;
    shop.listSkill = std::move(skill.listSkill);
    shop.timeShowGotPnl = 2;
}

}  // namespace content
