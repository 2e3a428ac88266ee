"""Writes the templates of the shop and the reward features under
data/Prefabs/: DialogShop, DialogShopMini, ShopItem, ShopCharacterItem,
DialogCharacterReward, DialogDailyReward, DialogHomeReward and DialogWheel.
Run `python3 tools/ui_layout/meta_dialogs.py` after editing the layout here;
it rewrites every file it owns. Positions are reference pixels of the
1920x1080 layout, y up, from the parent's centre unless anchored otherwise;
the pictures' geometry is in data/art/ui/src/README.md."""

import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PREFABS = os.path.join(ROOT, "data", "Prefabs")
ART = "art/ui/dialog/"
INK = "#2b1d0e"
BROWN_TEXT = "#5b3a1e"
ICONS_BY_KIND = [ART + n + ".svg" for n in
                 ("icon_coin", "icon_power", "icon_bullet", "icon_heart", "icon_free_spin", "icon_leaf")]
# Shop item icons by look: video coins, power, bullet, hidden block, heart, leaf.
SHOP_ICONS = [ART + n + ".svg" for n in
              ("icon_video", "icon_power", "icon_bullet", "icon_skull", "icon_heart", "icon_leaf")]
CHARACTERS = ["0_rilo", "1_luici", "2_monga", "3_mirubi", "4_red", "5_captain", "6_thonas", "7_robert", "8_jacob",
              "9_bagio"]
AVATARS = ["art/characters/%s/big/idle_0.svg" % c for c in CHARACTERS]


# --- building blocks -----------------------------------------------------------------

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def node(name, components, children=None):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    return n


def image(name, picture, pos=(0, 0), size=(100, 100), children=None, **extra):
    comp = {"type": "UiImage", "picture": picture, "raycastTarget": False}
    comp.update(extra)
    return node(name, [rect(pos, size), comp], children)


def text(name, pos, size, value="", font=44, colour="#ffffff", outlined=True, term=None, upper=True, align=None):
    comp = {"type": "UiText", "text": value, "fontSize": font, "bold": True, "color": colour}
    if align is not None:
        comp["alignment"] = align
    if outlined:
        comp.update({"outlineColor": INK, "outlineWidth": 3, "shadowOffset": [0, -3], "shadowColor": "#00000066"})
    comps = [rect(pos, size), comp]
    if term:
        comps.append({"type": "LocalizedText", "term": term, "upperCase": upper})
    return node(name, comps)


def button(name, picture, pos, size, children=(), sound=None):
    b = {"type": "BaseButton"}
    if sound is not None:
        b["soundButton"] = sound
    return node(name, [rect(pos, size), {"type": "UiImage", "picture": picture}, b], list(children))


def label_button(name, colour, pos, size, term=None, label_name="Label", font=46, icon=None):
    kids = []
    if icon:
        kids.append(image("Icon", icon, (-size[0] / 2 + 62, 8), (84, 84), preserveAspect=True))
        kids.append(text(label_name, (30, 8), (size[0] - 120, 70), font=font, term=term))
    else:
        kids.append(text(label_name, (0, 8), (size[0] - 30, 70), font=font, term=term))
    return button(name, ART + "button_%s.svg" % colour, pos, size, kids)


def close_button(pos):
    return button("BtnClose", ART + "close_x.svg", pos, (128, 128))


def ribbon(title_term, pos, width=900):
    h = width * 0.22
    return image("Ribbon", ART + "ribbon.svg", pos, (width, h), children=[
        text("Title", (0, h * 0.08), (width * 0.66, h * 0.5), font=int(h * 0.33), term=title_term)])


def dim():
    return node("Dim", [stretch(), {"type": "UiImage", "picture": ART + "dim.svg"}])


def counter(name, icon, pos, width=250):
    """A dark pill with an item icon and a count (the HUD's look)."""
    return image(name, "art/ui/hud/hud_bar.svg", pos, (width, 66), children=[
        image("Icon", icon, (-width / 2 + 10, 0), (80, 80), preserveAspect=True),
        text("Num", (20, 0), (width - 90, 56), "0", font=36)])


def dialog(name, view_component, panel, extra_children=()):
    return node(name, [stretch(), view_component], [dim()] + list(extra_children) + [panel])


def write(name, template):
    with open(os.path.join(PREFABS, name + ".json"), "w") as f:
        f.write(json.dumps(template, indent=1, ensure_ascii=False) + "\n")


# --- shop ------------------------------------------------------------------------------

# Small enough for the longest label ("VIDEOS 0/3") to clear the video icon.
VIDEO_LABEL_FONT = 32


def shop_item():
    card = (360, 480)
    return node("ShopItem", [rect((0, 0), card), {"type": "UiImage", "picture": ART + "shop_card.svg"},
                             {"type": "ShopItem", "icon": "Icon", "textName": "Name", "textNum": "Num",
                              "textPrice": "BtnBuy/Price", "btnBuy": "BtnBuy", "btnWatchVideo": "BtnWatchVideo",
                              "textWatchVideo": "BtnWatchVideo/Label", "icons": SHOP_ICONS}], [
        text("Name", (0, 186), (320, 56), font=38, colour=BROWN_TEXT, outlined=False),
        image("Burst", ART + "coin_burst.svg", (0, 90), (220, 220), color="#ffffff99"),
        image("Icon", SHOP_ICONS[1], (0, 90), (150, 150), preserveAspect=True),
        text("Num", (0, -8), (300, 60), "x1", font=48, colour=BROWN_TEXT, outlined=False),
        button("BtnBuy", ART + "button_green.svg", (0, -88), (300, 100), [
            image("Coin", ART + "icon_coin.svg", (-90, 6), (64, 64), preserveAspect=True),
            text("Price", (26, 6), (180, 64), "0", font=46, align=1)]),
        button("BtnWatchVideo", ART + "button_orange.svg", (0, -180), (300, 92), [
            image("Video", ART + "icon_video.svg", (-100, 6), (60, 60), preserveAspect=True),
            text("Label", (32, 6), (212, 60), "", font=VIDEO_LABEL_FONT)]),
    ])


def shop_character_item():
    card = (360, 480)
    return node("ShopCharacterItem", [rect((0, 0), card), {"type": "UiImage", "picture": ART + "shop_card.svg"},
                                      {"type": "ShopCharacterItem", "textName": "Name", "avatar": "Avatar",
                                       "btnCoin": "BtnCoin", "textCoin": "BtnCoin/Price",
                                       "btnWatchVideo": "BtnWatchVideo", "textWatchVideo": "BtnWatchVideo/Label",
                                       "btnEquip": "BtnEquip", "btnEquipped": "BtnEquipped", "avatars": AVATARS}], [
        text("Name", (0, 186), (320, 56), font=38, colour=BROWN_TEXT, outlined=False),
        image("Burst", ART + "coin_burst.svg", (0, 60), (260, 260), color="#ffffff80"),
        image("Avatar", AVATARS[0], (0, 60), (180, 220), preserveAspect=True),
        button("BtnCoin", ART + "button_green.svg", (0, -88), (300, 100), [
            image("Coin", ART + "icon_coin.svg", (-90, 6), (64, 64), preserveAspect=True),
            text("Price", (26, 6), (180, 64), "0", font=46, align=1)]),
        button("BtnWatchVideo", ART + "button_orange.svg", (0, -180), (300, 92), [
            image("Video", ART + "icon_video.svg", (-100, 6), (60, 60), preserveAspect=True),
            text("Label", (32, 6), (212, 60), "", font=VIDEO_LABEL_FONT)]),
        label_button("BtnEquip", "blue", (0, -150), (300, 120), term="equip"),
        label_button("BtnEquipped", "gray", (0, -150), (300, 120), term="equipped"),
    ])


def scroll_row(name, content_name, pos, size):
    content = node(content_name, [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                   "anchoredPosition": [0, 0], "sizeDelta": [size[0], 0]}])
    return node(name, [rect(pos, size), {"type": "ScrollView", "horizontal": True, "vertical": False}], [content])


def dialog_shop():
    view = {"type": "DialogShopView", "dialog": "Panel", "btnClose": "Panel/BtnClose", "btnBgClose": "BgClose",
            "btnTabSkill": "Panel/TabSkill", "btnTabCharacter": "Panel/TabCharacter",
            "btnTabBullet": "Panel/TabBullet", "viewSkill": "Panel/ViewSkill",
            "viewCharacter": "Panel/ViewCharacter", "viewBullet": "Panel/ViewBullet",
            "listSkill": "Panel/ViewSkill/Row/Content", "listCharacter": "Panel/ViewCharacter/Row/Content",
            "listBullet": "Panel/ViewBullet/Row/Content",
            "textCoin": "Panel/Counts/Coin/Num", "textPower": "Panel/Counts/Power/Num",
            "textBullet": "Panel/Counts/Bullet/Num", "textShowHiddenBlock": "Panel/Counts/Block/Num",
            "textHeart": "Panel/Counts/Heart/Num", "textLeaf": "Panel/Counts/Leaf/Num",
            "spriteButtons": [ART + "button_orange.svg", ART + "button_blue.svg"],
            "itemWidth": 360, "itemGap": 36}
    counts = [("Coin", "icon_coin"), ("Power", "icon_power"), ("Bullet", "icon_bullet"), ("Block", "icon_skull"),
              ("Heart", "icon_heart"), ("Leaf", "icon_leaf")]
    row_size = (1500, 500)
    panel = node("Panel", [rect((0, -20), (1700, 980)), {"type": "UiImage", "picture": ART + "panel.svg"}], [
        ribbon("shop", (0, 470), 820),
        node("Counts", [rect((0, 300), (1500, 80))],
             [counter(n, ART + i + ".svg", (-625 + k * 250, 0), 230) for k, (n, i) in enumerate(counts)]),
        label_button("TabSkill", "orange", (-420, 200), (340, 120), term="skills", font=42),
        label_button("TabCharacter", "blue", (0, 200), (340, 120), term="characters", font=42),
        label_button("TabBullet", "blue", (420, 200), (340, 120), term="bullets", font=42),
        node("ViewSkill", [rect((0, -125), row_size)], [scroll_row("Row", "Content", (0, 0), row_size)]),
        node("ViewCharacter", [rect((0, -125), row_size)], [scroll_row("Row", "Content", (0, 0), row_size)]),
        node("ViewBullet", [rect((0, -125), row_size)], [scroll_row("Row", "Content", (0, 0), row_size)]),
        close_button((790, 410)),
    ])
    bg_close = node("BgClose", [stretch(), {"type": "UiImage", "picture": "", "color": "#00000000"},
                                {"type": "BaseButton", "useScale": False}])
    return dialog("DialogShop", view, panel, [bg_close])


def dialog_shop_mini():
    view = {"type": "DialogShopMiniView", "dialog": "Panel", "btnClose": "Panel/BtnClose",
            "list": "Panel/Row/Content", "textCoin": "Panel/Counts/Coin/Num",
            "textPower": "Panel/Counts/Power/Num", "textBullet": "Panel/Counts/Bullet/Num",
            "textHeart": "Panel/Counts/Heart/Num", "panelPower": "Panel/Counts/Power",
            "panelBullet": "Panel/Counts/Bullet", "panelHeart": "Panel/Counts/Heart",
            "itemWidth": 360, "itemGap": 30}
    panel = node("Panel", [rect((0, -20), (1100, 820)), {"type": "UiImage", "picture": ART + "panel.svg"}], [
        ribbon("shop", (0, 385), 720),
        node("Counts", [rect((0, 230), (900, 80))], [
            counter("Coin", ART + "icon_coin.svg", (-150, 0), 260),
            counter("Power", ART + "icon_power.svg", (150, 0), 260),
            counter("Bullet", ART + "icon_bullet.svg", (150, 0), 260),
            counter("Heart", ART + "icon_heart.svg", (150, 0), 260)]),
        scroll_row("Row", "Content", (0, -80), (900, 500)),
        close_button((490, 330)),
    ])
    return dialog("DialogShopMini", view, panel)


def dialog_character_reward():
    pictures = ["Panel/Pictures/" + c for c in CHARACTERS]
    view = {"type": "DialogCharacterRewardView", "dialog": "Panel", "btnGet": "Panel/BtnGet",
            "btnCancel": "Panel/BtnCancel", "effect": "Panel/Effect", "textName": "Panel/Name",
            "pictures": pictures}
    panel = node("Panel", [rect((0, -20), (1000, 900)), {"type": "UiImage", "picture": ART + "panel_tall.svg"}], [
        ribbon("character", (0, 410), 760),
        image("Burst", ART + "coin_burst.svg", (0, 90), (520, 520)),
        node("Pictures", [rect((0, 90), (300, 360))],
             [image(c, a, (0, 0), (300, 360), preserveAspect=True) for c, a in zip(CHARACTERS, AVATARS)]),
        image("Effect", ART + "coin_burst.svg", (0, 90), (700, 700), color="#ffffffe6"),
        text("Name", (0, -140), (700, 80), font=60, colour=BROWN_TEXT, outlined=False),
        label_button("BtnGet", "green", (0, -235), (400, 140), term="get", icon=ART + "icon_video.svg"),
        label_button("BtnCancel", "gray", (0, -345), (300, 96), term="no_thanks", font=38),
    ])
    return dialog("DialogCharacterReward", view, panel)


# --- rewards ---------------------------------------------------------------------------

# The week of the calendar: (day of the week, amount, reward kind).
CALENDAR = [(1, 100, 0), (2, 5, 2), (3, 200, 0), (4, 1, 3), (5, 300, 0), (6, 2, 5), (0, 500, 0)]


def day_card(k, day, amount, kind, pos):
    item = {"type": "DailyRewardItem", "dayOfWeek": day, "numReward": amount, "rewardType": kind, "icon": "Icon",
            "imgBg": ".", "tick": "Tick", "btnClick": ".", "textNum": "Num", "textday": "Day",
            "spriteBgs": [ART + "day_card.svg", ART + "day_card_today.svg"], "spriteIcons": ICONS_BY_KIND}
    return node("Day%d" % k, [rect(pos, (200, 246)), {"type": "UiImage", "picture": ART + "day_card.svg"},
                              {"type": "BaseButton"}, item], [
        text("Day", (0, 82), (180, 50), "Mon", font=36, colour=BROWN_TEXT, outlined=False),
        image("Icon", ICONS_BY_KIND[kind], (0, 8), (100, 100), preserveAspect=True),
        text("Num", (0, -68), (180, 56), "0", font=44),
        image("Tick", ART + "tick.svg", (56, -56), (90, 90)),
    ])


def dialog_daily_reward():
    view = {"type": "DialogDailyRewardView", "dialog": "Panel", "btnWatchVideo": "Panel/BtnWatchVideo",
            "btnCollect": "Panel/BtnCollect", "btnClose": "Panel/BtnClose"}
    cards = [day_card(k, d, n, t, (-645 + k * 215, 60)) for k, (d, n, t) in enumerate(CALENDAR)]
    panel = node("Panel", [rect((0, -20), (1660, 820)), {"type": "UiImage", "picture": ART + "panel.svg"}], [
        ribbon("daily_reward", (0, 385), 840),
        node("Week", [rect((0, 0), (1560, 300))], cards),
        label_button("BtnCollect", "blue", (-250, -235), (400, 150), term="collect"),
        label_button("BtnWatchVideo", "green", (260, -235), (460, 150), term="collect_x3",
                     icon=ART + "icon_video.svg"),
        close_button((770, 330)),
    ])
    return dialog("DialogDailyReward", view, panel)


def home_card(k, kind, amount, reward_kind):
    return node("Offer%d" % k, [rect((0, 60), (420, 420)), {"type": "HomeRewardItem", "rewardType": kind,
                                                            "numReward": amount}], [
        image("Burst", ART + "coin_burst.svg", (0, 0), (420, 420)),
        image("Icon", ICONS_BY_KIND[reward_kind], (0, 10), (200, 200), preserveAspect=True),
        text("Num", (0, -150), (400, 90), "+%d" % amount, font=76),
    ])


def dialog_home_reward():
    view = {"type": "DialogHomeRewardView", "dialog": "Panel", "btnClaim": "Panel/BtnClaim",
            "btnNoThanks": "Panel/BtnNoThanks"}
    panel = node("Panel", [rect((0, -20), (1000, 900)), {"type": "UiImage", "picture": ART + "panel_tall.svg"}], [
        ribbon("claim", (0, 410), 760),
        home_card(0, 0, 300, 0), home_card(1, 1, 2, 1), home_card(2, 2, 10, 2),
        label_button("BtnClaim", "green", (0, -215), (420, 140), term="claim", icon=ART + "icon_video.svg"),
        label_button("BtnNoThanks", "gray", (0, -330), (300, 96), term="no_thanks", font=36),
    ])
    return dialog("DialogHomeReward", view, panel)


def dialog_wheel():
    view = {"type": "DialogWheelView", "dialog": "Panel", "btnClose": "Panel/BtnClose",
            "btnFreeSpin": "Panel/Side/BtnFreeSpin", "btnSpin": "Panel/Side/BtnSpin",
            "btnWatchVideo": "Panel/Side/BtnWatchVideo", "wheelCircle": "Panel/Wheel/Disc",
            "textFeeSpin": "Panel/Side/BtnSpin/Price", "textNumFreeSpin": "Panel/Side/BtnFreeSpin/Count",
            "prizeRadius": 285, "speed": 1, "speedUp": 0.1}
    disc = 860
    lights = []
    for k in range(16):
        a = math.radians(k * 22.5)
        x, y = round(math.sin(a) * 402, 2), round(math.cos(a) * 402, 2)
        lights.append(node("Light%d" % k, [rect((x, y), (56, 56)),
                                           {"type": "UiImage", "picture": ART + "wheel_light_off.svg",
                                            "raycastTarget": False},
                                           {"type": "WheelLight", "group": 1 + k % 2,
                                            "lightSprites": [ART + "wheel_light_off.svg",
                                                             ART + "wheel_light_on.svg"]}]))
    prizes = [node("Prize%d" % (k + 1), [rect((0, 0), (170, 170)),
                                         {"type": "WheelItem", "icon": "Icon", "textNum": "Num",
                                          "sprites": ICONS_BY_KIND}], [
        image("Icon", ICONS_BY_KIND[0], (0, 18), (110, 110), preserveAspect=True),
        text("Num", (0, -58), (170, 56), "0", font=42)]) for k in range(8)]
    wheel = node("Wheel", [rect((-300, -10), (disc, disc))], [
        image("Disc", ART + "wheel_disc.svg", (0, 0), (disc, disc)),
        node("Prizes", [rect((0, 0), (disc, disc))], prizes),
        node("Lights", [rect((0, 0), (disc, disc))], lights),
        image("Hub", ART + "wheel_hub.svg", (0, 0), (150, 150)),
        image("Pointer", ART + "wheel_pointer.svg", (0, 420), (150, 175)),
    ])
    side = node("Side", [rect((470, -60), (560, 700))], [
        button("BtnFreeSpin", ART + "button_green.svg", (0, 190), (460, 170), [
            text("Label", (-30, 10), (320, 70), font=52, term="spin"),
            image("Badge", ART + "rank_badge.svg", (170, 50), (110, 110)),
            text("Count", (170, 52), (100, 60), "1", font=44)]),
        button("BtnSpin", ART + "button_blue.svg", (0, 190), (460, 170), [
            text("Label", (-80, 10), (230, 70), font=52, term="spin"),
            image("Coin", ART + "icon_coin.svg", (70, 10), (70, 70), preserveAspect=True),
            text("Price", (150, 10), (120, 70), "100", font=46, align=0)]),
        label_button("BtnWatchVideo", "orange", (0, 0), (460, 170), term="spin", icon=ART + "icon_video.svg"),
        text("Hint", (0, -170), (540, 130), font=34, colour=BROWN_TEXT, outlined=False, term="lucky_wheel"),
    ])
    panel = node("Panel", [rect((0, -20), (1700, 1000)), {"type": "UiImage", "picture": ART + "panel.svg"}], [
        wheel, side, ribbon("lucky_wheel", (430, 420), 640), close_button((790, 420)),
    ])
    return dialog("DialogWheel", view, panel)


def main():
    files = {
        "ShopItem": shop_item(),
        "ShopCharacterItem": shop_character_item(),
        "DialogShop": dialog_shop(),
        "DialogShopMini": dialog_shop_mini(),
        "DialogCharacterReward": dialog_character_reward(),
        "DialogDailyReward": dialog_daily_reward(),
        "DialogHomeReward": dialog_home_reward(),
        "DialogWheel": dialog_wheel(),
    }
    for name, template in files.items():
        write(name, template)
    print("wrote %d templates" % len(files))


if __name__ == "__main__":
    main()
