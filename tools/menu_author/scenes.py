"""The menu scenes: the splash, the home scene and the level-select map of
sixty levels. Each scene has one root that carries its controller, so every
reference the controller holds is a path under it."""

from widgets import *

BUTTON_CLICK, BUTTON_LOCKED = 4, 7
LEVELS, PER_WORLD = 60, 20


def splash():
    frames = [f"art/characters/0_rilo/big/run_{i}.svg" for i in range(4)]
    canvas = stretch_full("Canvas", children=[
        label("Title", "", (1400, 200), (0, 170), font=120, term="game_name", upper=True),
        node("Runner", rect((0.5, 0.5), (0, -60), (220, 220)), image(frames[0]),
             {"type": "ImageAnimCanvas", "sprites": frames, "image": "Canvas/Runner", "period": 0.1,
              "running": True}),
        node("Loading", *label("Loading", "", (800, 90), (0, -260), font=56, term="loading")["components"],
             {"type": "TextLoading"}),
        label("Progress", "", (1000, 80), (0, -260), font=48),
        label("Version", "", (400, 60), (-30, 24), (1, 0), font=32, align=2, pivot=(1, 0)),
    ], safe=True)
    root = node("Splash", {"type": "SplashScene", "textLoading": "Canvas/Loading",
                           "textLoadingProgress": "Canvas/Progress", "textVersion": "Canvas/Version"},
                children=[canvas])
    return {"name": "Splash", "objects": [camera("#5fb8f0"), backdrop(0, -4), ground(-4), root]}


def home():
    features = [
        # name, face colour, icon, label term
        ("BtnShop", "orange", DIALOG + "icon_shop.svg", "shop"),
        ("BtnShopChar", "orange", MENU + "icon_character.svg", "characters"),
        ("BtnShopHouse", "orange", DIALOG + "icon_power.svg", "skills"),
        ("BtnWheel", "blue", DIALOG + "icon_free_spin.svg", "lucky_wheel"),
        ("BtnDailyReward", "blue", MENU + "icon_gift.svg", "daily_reward"),
        ("BtnChallenge", "blue", MENU + "icon_challenge.svg", "challenge"),
        ("BtnDailyQuest", "blue", DIALOG + "icon_clock.svg", "daily_quest"),
        ("BtnRank", "blue", DIALOG + "icon_leaderboard.svg", "leaderboard"),
        ("BtnLoginSocial", "blue", MENU + "icon_login.svg", "login"),
        ("BtnFanpage", "blue", MENU + "icon_community.svg", "community"),
    ]
    # Everything fits a 4:3 screen (1440 reference pixels wide): ten feature
    # buttons in the soil below the hero's ground line, the counters on the
    # left and four round buttons on the right of the top edge.
    step = 145
    x0 = -step * (len(features) - 1) / 2
    bottom = [round_button(n, c, icon, (x0 + i * step, 100), (0.5, 0), 130,
                           children=[label("Caption", "", (140, 40), (0, -84), font=18, term=t)])
              for i, (n, c, icon, t) in enumerate(features)]
    top_right = [
        round_button("BtnSetting", "green", DIALOG + "icon_settings.svg", (-80, -90), (1, 1), 120),
        round_button("BtnMusic", "green", MENU + "icon_music_on.svg", (-215, -90), (1, 1), 120),
        round_button("BtnSound", "green", MENU + "icon_sound_on.svg", (-350, -90), (1, 1), 120),
        round_button("BtnRate", "green", DIALOG + "icon_rate.svg", (-485, -90), (1, 1), 120),
    ]
    counters = [
        pill("Coin", HUD + "hud_coin.svg", (70, -90), (0, 1), 260, pivot=(0, 0.5)),
        pill("Heart", HUD + "hud_heart.svg", (350, -90), (0, 1), 200, pivot=(0, 0.5)),
        pill("Star", DIALOG + "star_full.svg", (570, -90), (0, 1), 260, "0/180", pivot=(0, 0.5)),
    ]
    play = button("BtnPlay", DIALOG + "button_green.svg", (520, 220), (330, 40), (0.5, 0.5),
                  term="play", font=84, sound=BUTTON_CLICK)
    play["children"][0]["components"][0]["anchoredPosition"] = [0, 12]
    title = label("Title", "", (1100, 180), (330, 260), font=110, term="game_name", upper=True)
    canvas = stretch_full("Canvas", children=[title, play] + counters + top_right + bottom, safe=True)
    root = node("Home", {
        "type": "HomeScene",
        "btnPlay": "Canvas/BtnPlay", "btnSound": "Canvas/BtnSound", "btnMusic": "Canvas/BtnMusic",
        "btnSetting": "Canvas/BtnSetting", "btnShop": "Canvas/BtnShop", "btnShopHouse": "Canvas/BtnShopHouse",
        "btnShopChar": "Canvas/BtnShopChar", "btnRate": "Canvas/BtnRate", "btnFanpage": "Canvas/BtnFanpage",
        "btnWheel": "Canvas/BtnWheel", "btnLoginSocial": "Canvas/BtnLoginSocial",
        "btnChallenge": "Canvas/BtnChallenge", "btnRank": "Canvas/BtnRank",
        "btnDailyReward": "Canvas/BtnDailyReward", "btnDailyQuest": "Canvas/BtnDailyQuest",
        "iconSound": "Canvas/BtnSound/Icon", "iconMusic": "Canvas/BtnMusic/Icon",
        "spriteSounds": [MENU + "icon_sound_off.svg", MENU + "icon_sound_on.svg"],
        "spriteMusics": [MENU + "icon_music_off.svg", MENU + "icon_music_on.svg"],
        "playerParent": "PlayerParent",
        "textCoin": "Canvas/Coin/Text", "textHeart": "Canvas/Heart/Text", "textStar": "Canvas/Star/Text",
    }, children=[canvas, {"name": "PlayerParent", "position": [-5.5, -3.0, 0], "scale": [1.6, 1.6, 1]}])
    return {"name": "Home", "objects": [camera(), backdrop(0, -3), ground(-3, rows=3), root]}


def item_level(n):
    """One level's button; its references are paths from the scene's root."""
    world, index = divmod(n - 1, PER_WORLD)
    col, row = index % 10, index // 10
    # Two rows per world, the second row shifted half a step so the path zigzags.
    x = 150 + col * 170 + (85 if row else 0)
    y = 110 - row * 280 - (50 if col % 2 else 0)
    base = f"Canvas/Scroll/Content/World{world + 1}/Level{n}"
    stars = node("Stars", rect((0.5, 0.5), (0, -92), (150, 50)),
                 {"type": "View3Star", "starImages": [f"{base}/Stars/S{i}" for i in range(3)],
                  "starSprites": [DIALOG + "star_empty.svg", DIALOG + "star_full.svg"]},
                 children=[node(f"S{i}", rect((0.5, 0.5), ((i - 1) * 48, 6 if i == 1 else 0), (50, 50)),
                                image(DIALOG + "star_empty.svg")) for i in range(3)])
    badge = node("Badge", rect((0.5, 0.5), (0, 0), (150, 150)), image(DIALOG + "button_round_gray.svg", raycast=True),
                 {"type": "BaseButton", "soundButton": BUTTON_LOCKED},
                 children=[node("Body", rect((0.5, 0.5), (0, 8), (150, 150)),
                                children=[label("Number", str(n), (140, 70), (0, 0), font=46)]),
                           node("Lock", rect((0.5, 0.5), (0, 8), (80, 80)), image(MENU + "icon_lock.svg"))])
    here = node("Here", rect((0.5, 0.5), (0, 130), (130, 130)), image("art/characters/0_rilo/big/front.svg"),
                active=False)
    return node(f"Level{n}", rect((0, 0.5), (x, y), (150, 150), pivot=(0.5, 0.5)),
                {"type": "ItemLevel", "level": n, "textLevel": f"{base}/Badge/Body/Number",
                 "view3Star": f"{base}/Stars", "btnLevel": f"{base}/Badge", "body": f"{base}/Badge/Body",
                 "iconLevel": f"{base}/Badge", "iconSpriteLock": DIALOG + "button_round_gray.svg",
                 "iconSpritePassed": DIALOG + "button_round_green.svg",
                 "iconSpriteLastUnlock": DIALOG + "button_round_orange.svg",
                 "levelType": 3 if index == PER_WORLD - 1 else 0,
                 "youAreHear": f"{base}/Here", "iconUnlock": f"{base}/Badge/Lock"},
                children=[badge, stars, here])


WORLD_WIDTH = 1900


def select_level():
    worlds = []
    for w in range(LEVELS // PER_WORLD):
        levels = [item_level(w * PER_WORLD + i + 1) for i in range(PER_WORLD)]
        # The board's faintness is in its picture, not a tint: a tinted
        # translucent picture is blended pixel by pixel the slow way. In
        # cells, its one-colour middle is a fill and only its rim blends.
        board = node("Board", rect(stretch=((0, 0), (1, 1)), size=(-40, -20)),
                     image(DIALOG + "map_board.svg", preserveAspect=False, inCells=True))
        title = label("Title", "", (900, 80), (0, -20), (0.5, 1), font=56, pivot=(0.5, 1))
        worlds.append(node(f"World{w + 1}", rect((0, 0), (w * WORLD_WIDTH, 0), (WORLD_WIDTH, 700), pivot=(0, 0)),
                           children=[board, title] + levels))
    worlds.append(stretch_full("YouAreHere"))
    content = node("Content", rect((0, 0.5), (0, 0), (WORLD_WIDTH * len(worlds[:-1]), 700), pivot=(0, 0.5)),
                   children=worlds)
    scroll = node("Scroll", rect(stretch=((0, 0), (1, 1)), size=(0, -240), pos=(0, -90)),
                  image(DIALOG + "dim.svg", raycast=True, preserveAspect=False, color="#ffffff00"),
                  {"type": "ScrollView", "content": "Canvas/Scroll/Content", "horizontal": True, "vertical": False,
                   "inertia": True, "clipContent": True},
                  children=[content])
    ring = node("Focus", rect((0.5, 0.5), (0, 0), (210, 210)), image(DIALOG + "timer_fill.svg", color="#ffe98a"),
                active=False)
    # The top row fits a 4:3 screen: the "available" line between the star
    # counter and the shop buttons.
    top = [
        round_button("BtnBack", "red", MENU + "icon_back.svg", (80, -90), (0, 1), 120),
        pill("StarTotal", DIALOG + "star_full.svg", (220, -90), (0, 1), 260, "0/180", pivot=(0, 0.5)),
        label("Available", "", (560, 60), (0, -90), (0.5, 1), font=38),
        round_button("BtnShop", "orange", DIALOG + "icon_shop.svg", (-80, -90), (1, 1), 120),
        round_button("BtnShopCharacter", "orange", MENU + "icon_character.svg", (-215, -90), (1, 1), 120),
        round_button("BtnShopBullet", "orange", DIALOG + "icon_bullet.svg", (-350, -90), (1, 1), 120),
    ]
    iris = node("Iris", rect(stretch=((0, 0), (1, 1)), size=(0, 0), sort=500), {"type": "CircleZoomView"},
                active=False)
    canvas = stretch_full("Canvas", children=[scroll] + top + [ring, iris], safe=True)
    root = node("SelectLevel", {
        "type": "SelectLevelScene", "btnBack": "Canvas/BtnBack", "btnShop": "Canvas/BtnShop",
        "btnShopCharacter": "Canvas/BtnShopCharacter", "btnShopBullet": "Canvas/BtnShopBullet",
        "textNumLevel": "Canvas/Available", "textNumStar": "Canvas/StarTotal/Text",
        "scrollView": "Canvas/Scroll", "contentPanel": "Canvas/Scroll/Content",
        "youAreHearParent": "Canvas/Scroll/Content/YouAreHere", "viewCircleZoom": "Canvas/Iris",
        "focusRing": "Canvas/Focus",
        "textWorlds": [f"Canvas/Scroll/Content/World{w + 1}/Title" for w in range(LEVELS // PER_WORLD)],
    }, children=[canvas])
    return {"name": "SelectLevel", "objects": [camera(), backdrop(0, -4), ground(-4), root]}


SCENES = {"Splash": splash, "Home": home, "SelectLevel": select_level}
