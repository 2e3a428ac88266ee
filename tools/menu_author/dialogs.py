"""The templates of the settings dialog, the name editor and the rating
prompt, in the look of the other dialogs: dim layer, cream panel, ribbon
title, round close button."""

from widgets import *

P = "Panel/"


def frame(name, view, panel_size, title_term, children, panel_picture="panel.svg"):
    ribbon = node("Ribbon", rect((0.5, 1), (0, 10), (1000, 220)), image(DIALOG + "ribbon.svg", preserveAspect=False),
                  children=[label("Title", "", (660, 110), (0, 18), font=68, term=title_term, upper=True)])
    close = button("BtnClose", DIALOG + "close_x.svg", (128, 128), (-40, -40), (1, 1), pivot=(0.5, 0.5))
    panel = node("Panel", rect((0.5, 0.5), (0, -30), panel_size), image(DIALOG + panel_picture, preserveAspect=False),
                 children=[ribbon, close] + children)
    dim = node("Dim", rect(stretch=((0, 0), (1, 1)), size=(0, 0)), image(DIALOG + "dim.svg", raycast=True,
                                                                        preserveAspect=False), {"type": "BaseButton",
                                                                                               "useScale": False})
    root = node(name, rect(stretch=((0, 0), (1, 1)), size=(0, 0)), dict(view, dialog="Panel"),
                children=[dim, panel])
    return root


def caption(name, term, pos, size=(420, 70), font=40):
    return label(name, "", size, pos, (0.5, 0.5), font=font, term=term, upper=True, color=INK, rim=False, align=0,
                 pivot=(0, 0.5))


def bar(name, pos, width=470):
    """A setting's level: the dark track with a green fill that the view
    shortens to the value."""
    track = node(name, rect((0.5, 0.5), pos, (width, 56)), image(HUD + "boss_bar_bg.svg", preserveAspect=False),
                 children=[node("Fill", rect(stretch=((0, 0), (1, 1)), size=(0, 0)),
                                image(HUD + "level_bar_fill.svg", preserveAspect=False, fillMethod=0,
                                      fillAmount=1))])
    return track


def stepper(prefix, term, y):
    """A caption, a minus button, a bar and a plus button on one line."""
    return [caption(f"{prefix}Caption", term, (-570, y)),
            round_button(f"Btn{prefix}Down", "blue", MENU + "icon_minus.svg", (-90, y), (0.5, 0.5), 100),
            bar(f"Bar{prefix}", (185, y)),
            round_button(f"Btn{prefix}Up", "blue", MENU + "icon_plus.svg", (460, y), (0.5, 0.5), 100)]


# The panel fits a 4:3 screen (1440 reference pixels wide) with room for the
# close button; the tabs run along the top under the ribbon, the rows below.
PANEL = (1340, 940)
TAB_Y = 195
# A key cap is a pill stretched wide enough for "D-PAD RIGHT".
KEY_CAP = (70, 0.45)
ROWS = [80, -20, -115, -210, -305]


def setting():
    g = "Panel/PageGeneral/"
    # The full-screen switch carries its caption, so that hiding the switch
    # on a phone hides both.
    fullscreen = round_button("BtnFullscreen", "green", MENU + "icon_fullscreen.svg", (520, ROWS[0]), (0.5, 0.5), 110,
                              children=[label("Caption", "", (330, 70), (-65, 0), font=40, term="full_screen",
                                              upper=True, color=INK, rim=False, align=2, pivot=(1, 0.5))])
    general = node("PageGeneral", rect(stretch=((0, 0), (1, 1)), size=(0, 0)), children=[
        caption("SoundCaption", "sound", (-570, ROWS[0]), size=(220, 70)),
        round_button("BtnSound", "green", MENU + "icon_sound_on.svg", (-310, ROWS[0]), (0.5, 0.5), 110),
        caption("MusicCaption", "music", (-190, ROWS[0]), size=(220, 70)),
        round_button("BtnMusic", "green", MENU + "icon_music_on.svg", (70, ROWS[0]), (0.5, 0.5), 110),
        fullscreen,
        *stepper("Music", "music_volume", ROWS[1]),
        *stepper("Sound", "sound_volume", ROWS[2]),
        caption("LanguageCaption", "language", (-570, ROWS[3])),
        button("BtnLanguage", DIALOG + "button_blue.svg", (380, 100), (-50, ROWS[3]), text="ENGLISH", font=38),
        caption("RateCaption", "rate", (210, ROWS[3]), size=(220, 70)),
        round_button("BtnRate", "orange", DIALOG + "icon_rate.svg", (460, ROWS[3]), (0.5, 0.5), 100),
        caption("NameCaption", "name", (-570, ROWS[4])),
        label("Name", "", (440, 70), (-240, ROWS[4]), font=40, color=INK, rim=False, align=0, pivot=(0, 0.5)),
        round_button("BtnEditName", "orange", MENU + "icon_edit.svg", (460, ROWS[4]), (0.5, 0.5), 100),
        label("Version", "", (600, 36), (0, 80), (0.5, 0), font=24, color=INK, rim=False, pivot=(0.5, 0)),
    ])
    controls = node("PageControls", rect(stretch=((0, 0), (1, 1)), size=(0, 0)), children=[
        *stepper("Size", "button_size", ROWS[0]),
        *stepper("Opacity", "button_opacity", ROWS[1] - 30),
        node("Preview", rect((0.5, 0.5), (0, -175), (150, 150)), image("art/ui/controls/jump.svg")),
        # Whether analytics events carry the player's id.
        caption("AnalyticsCaption", "personalised_analytics", (-570, ROWS[4] - 15), size=(700, 70), font=34),
        button("BtnAnalytics", DIALOG + "button_green.svg", (220, 90), (460, ROWS[4] - 15), text="ON", font=38),
    ])
    rows = []
    for i, (action, term) in enumerate([(0, "left"), (1, "right"), (2, "jump"), (3, "down"), (4, "fire")]):
        y = 65 - i * 76
        rows.append(node(f"Row{action}", rect((0.5, 0.5), (0, y), (1200, 74)), {"type": "KeyBindingRow",
                                                                              "action": action},
                         children=[label("Action", "", (340, 60), (-570, 0), font=36, color=INK, rim=False, align=0,
                                         pivot=(0, 0.5)),
                                   button("Key", DIALOG + "button_blue.svg", (320, 70), (-20, 0), text="-", font=28,
                                          stretch_face=KEY_CAP),
                                   button("Pad", DIALOG + "button_orange.svg", (320, 70), (360, 0), text="-",
                                          font=28, stretch_face=KEY_CAP)]))
    keys = node("PageKeys", rect(stretch=((0, 0), (1, 1)), size=(0, 0)), children=[
        node("KeyIcon", rect((0.5, 0.5), (-20, 120), (50, 50)), image(MENU + "icon_keyboard.svg")),
        node("PadIcon", rect((0.5, 0.5), (360, 120), (50, 50)), image(MENU + "icon_gamepad.svg")),
        *rows,
        label("Hint", "", (760, 56), (-190, -330), font=30, color=INK, rim=False),
        button("BtnResetKeys", DIALOG + "button_red.svg", (250, 90), (400, -330), term="reset", font=34),
    ])
    tabs = [button(n, DIALOG + "button_orange.svg", (300, 90), ((i - 1) * 380, TAB_Y), term=t, font=34)
            for i, (n, t) in enumerate([("TabGeneral", "general"), ("TabControls", "controls"), ("TabKeys", "keys")])]
    languages = node("Languages", rect((0.5, 0.5), (0, 0), (760, 520)), image(DIALOG + "panel_tall.svg",
                                                                          raycast=True, preserveAspect=False),
                     active=False, children=[
        button("BtnCloseLanguage", DIALOG + "close_x.svg", (110, 110), (-40, -40), (1, 1), pivot=(0.5, 0.5)),
        *[node(f"Lang{i}", rect((0.5, 0.5), (0, 90 - i * 160), (440, 130)),
               image(DIALOG + "button_blue.svg", raycast=True, preserveAspect=False), {"type": "BaseButton"},
               {"type": "LanguageSelectItem", "language": lang, "strLanguage": shown,
                "spriteBgs": [DIALOG + "button_blue.svg", DIALOG + "button_green.svg"]},
               children=[label("Label", shown, (400, 70), (0, 10), font=42)])
          for i, (lang, shown) in enumerate([("English", "English"), ("Vietnamese", "Tiếng Việt")])]])
    view = {"type": "DialogSettingView",
            "btnClose": P + "BtnClose", "btnBgClose": "Dim",
            "btnTabGeneral": P + "TabGeneral", "btnTabControls": P + "TabControls", "btnTabKeys": P + "TabKeys",
            "pageGeneral": P + "PageGeneral", "pageControls": P + "PageControls", "pageKeys": P + "PageKeys",
            "btnSound": g + "BtnSound", "btnMusic": g + "BtnMusic",
            "iconSound": g + "BtnSound/Icon", "iconMusic": g + "BtnMusic/Icon",
            "spriteSounds": [MENU + "icon_sound_off.svg", MENU + "icon_sound_on.svg"],
            "spriteMusics": [MENU + "icon_music_off.svg", MENU + "icon_music_on.svg"],
            "btnMusicDown": g + "BtnMusicDown", "btnMusicUp": g + "BtnMusicUp", "barMusic": g + "BarMusic/Fill",
            "btnSoundDown": g + "BtnSoundDown", "btnSoundUp": g + "BtnSoundUp", "barSound": g + "BarSound/Fill",
            "btnLanguage": g + "BtnLanguage", "textLanguage": g + "BtnLanguage/Label",
            "languagePanel": P + "Languages", "btnCloseLanguage": P + "Languages/BtnCloseLanguage",
            "textName": g + "Name", "btnEditName": g + "BtnEditName",
            "btnFullscreen": g + "BtnFullscreen", "iconFullscreen": g + "BtnFullscreen/Icon",
            "spriteFullscreen": [MENU + "icon_fullscreen.svg", MENU + "icon_windowed.svg"],
            "btnRate": g + "BtnRate", "textVersion": g + "Version",
            "btnSizeDown": P + "PageControls/BtnSizeDown", "btnSizeUp": P + "PageControls/BtnSizeUp",
            "barSize": P + "PageControls/BarSize/Fill",
            "btnOpacityDown": P + "PageControls/BtnOpacityDown", "btnOpacityUp": P + "PageControls/BtnOpacityUp",
            "barOpacity": P + "PageControls/BarOpacity/Fill", "previewButton": P + "PageControls/Preview",
            "btnAnalytics": P + "PageControls/BtnAnalytics", "textAnalytics": P + "PageControls/BtnAnalytics/Label",
            "btnResetKeys": P + "PageKeys/BtnResetKeys", "textKeyHint": P + "PageKeys/Hint"}
    return frame("DialogSetting", view, PANEL, "settings", tabs + [general, controls, keys, languages])


def edit_name():
    field = node("Field", rect((0.5, 0.5), (0, 60), (800, 120)), image(DIALOG + "toast_bg.svg", preserveAspect=False),
                 children=[label("Text", "", (760, 90), (0, 0), font=52)])
    hint = label("Hint", "", (900, 60), (0, -40), font=32, term="invalid_name_content", color=INK, rim=False)
    ok = button("BtnOk", DIALOG + "button_green.svg", (340, 150), (0, -170), term="ok", font=52)
    view = {"type": "DialogEditNameView", "inputField": P + "Field/Text", "btnOk": P + "BtnOk",
            "btnClose": P + "BtnClose"}
    return frame("DialogEditName", view, (1200, 680), "edit_name", [field, hint, ok])


def rate():
    question = label("Question", "", (960, 120), (0, 110), font=52, term="rate_question", color=INK, rim=False)
    stars = node("Stars", rect((0.5, 0.5), (0, -20), (700, 140)), children=[
        node(f"S{i}", rect((0.5, 0.5), ((i - 2) * 130, 0), (120, 120)), image(DIALOG + "star_full.svg"))
        for i in range(5)])
    five = button("Btn5Star", DIALOG + "button_green.svg", (380, 150), (220, -190), text="5 ★", font=56)
    four = button("Btn4Star", DIALOG + "button_orange.svg", (380, 150), (-220, -190), text="1-4 ★", font=56)
    view = {"type": "DialogRateView", "btn5Star": P + "Btn5Star", "btn4Star": P + "Btn4Star",
            "btnCancel": P + "BtnClose"}
    return frame("DialogRate", view, (1200, 680), "rate", [question, stars, five, four])


def leaderboard():
    """World and country tabs over the top hundred (left) and the rows around
    the player (right); the country code in a pill; the name editor's button."""
    def board(name, pos, size):
        content = node("Content", rect(stretch=((0, 1), (1, 1)), size=(0, 0), pivot=(0.5, 1)))
        return node(name, rect((0.5, 0.5), pos, size),
                    image(DIALOG + "toast_bg.svg", raycast=True, preserveAspect=False, color="#2b1d0e22"),
                    {"type": "ScrollView", "content": f"Panel/{name}/Content", "horizontal": False,
                     "vertical": True, "inertia": True, "clipContent": True},
                    children=[content])
    tabs = [button("TabAll", DIALOG + "button_orange.svg", (300, 90), (-170, TAB_Y), term="world", font=34),
            button("TabCountry", DIALOG + "button_blue.svg", (300, 90), (170, TAB_Y), term="country", font=34)]
    flag = node("Flag", rect((0.5, 0.5), (-540, TAB_Y), (120, 70)), image(HUD + "hud_bar.svg", preserveAspect=False),
                children=[label("Code", "", (110, 60), (0, 0), font=34)])
    # The top hundred on the left, the rows around the player on the right.
    top = board("Top100", (-280, -135), (640, 520))
    nearby = board("Nearby", (330, -75), (540, 400))
    fetching = label("Fetching", "", (600, 60), (-280, -135), font=36, term="loading", color=INK, rim=False)
    edit = button("BtnEditName", DIALOG + "button_green.svg", (360, 90), (330, -345), term="edit_name", font=34)
    view = {"type": "DialogLeaderboardView", "btnClose": P + "BtnClose", "btnAll": P + "TabAll",
            "btnCountry": P + "TabCountry", "btnEditName": P + "BtnEditName",
            "listTop100": P + "Top100/Content", "listTopNearby": P + "Nearby/Content",
            "textFetching": P + "Fetching", "imgFlag": P + "Flag", "textFlag": P + "Flag/Code",
            "btnSprites": [DIALOG + "button_blue.svg", DIALOG + "button_orange.svg"],
            "rowHeight": 84, "rowGap": 8}
    return frame("DialogLeaderboard", view, PANEL, "leaderboard", tabs + [flag, top, nearby, fetching, edit])


def leaderboard_item():
    """One row; the leaderboard stretches it to its list's width, and the
    name takes the room between the avatar and the flag."""
    medals = [node(f"Medal{i}", rect((0, 0.5), (45, 0), (62, 62)), image(DIALOG + f"medal_{i}.svg"), active=False)
              for i in (1, 2, 3)]
    name = label("Name", "", (0, 56), (0, 0), font=28, color=INK, rim=False, align=0)
    name["components"][0] = rect(stretch=((0, 0.5), (1, 0.5)), size=(-340, 56), pos=(-30, 0))
    row = node("LeaderBoardItem", rect((0.5, 0.5), (0, 0), (700, 84)),
               image(DIALOG + "row_other.svg", preserveAspect=False),
               {"type": "LeaderBoardItem", "textName": "Name", "avatar": "Avatar", "imgFlag": "Flag",
                "textFlag": "Flag/Code", "textRank": "Rank", "textTotalStar": "Stars/Text", "imgBackground": ".",
                "backgroundSprites": [DIALOG + "row_other.svg", DIALOG + "row_mine.svg"],
                "iconRanks": ["Medal1", "Medal2", "Medal3"]},
               children=medals + [
                   label("Rank", "", (80, 56), (45, 0), (0, 0.5), font=30, color=INK, rim=False),
                   node("Avatar", rect((0, 0.5), (105, 0), (56, 56)), image("art/characters/0_rilo/big/front.svg"),
                        {"type": "ImageLoader"}),
                   name,
                   node("Flag", rect((1, 0.5), (-165, 0), (60, 44)), image(HUD + "hud_bar.svg", preserveAspect=False),
                        children=[label("Code", "", (56, 36), (0, 0), font=22)]),
                   node("Stars", rect((1, 0.5), (-65, 0), (120, 56)), children=[
                       node("Icon", rect((0, 0.5), (14, 0), (40, 40)), image(DIALOG + "star_full.svg")),
                       label("Text", "0", (80, 50), (74, 0), (0, 0.5), font=28, color=INK, rim=False)]),
               ])
    return row


def daily_quest():
    """A page of twelve days, four to a row, newest first: each day's card
    names its date and level and opens it; newer and older pages on the sides."""
    cards = []
    for k in range(12):
        col, row = k % 4, k // 4
        pos = (-450 + col * 300, 130 - row * 200)
        cards.append(node(f"Day{k}", rect((0.5, 0.5), pos, (270, 170)),
                          image(DIALOG + "button_blue.svg", raycast=True, preserveAspect=False),
                          {"type": "BaseButton"},
                          {"type": "DailyQuestItem", "textDay": P + f"Day{k}/Day", "textLevel": P + f"Day{k}/Level"},
                          children=[label("Day", "", (250, 50), (0, 40), font=30),
                                    label("Level", "", (250, 70), (0, -25), font=46)]))
    newer = round_button("BtnNewer", "green", MENU + "icon_back.svg", (-600, -10), (0.5, 0.5), 100)
    older = round_button("BtnOlder", "green", DIALOG + "icon_next.svg", (600, -10), (0.5, 0.5), 100)
    fetching = label("Fetching", "", (600, 60), (0, -345), font=36, term="loading", color=INK, rim=False)
    view = {"type": "DialogDailyQuestView", "btnClose": P + "BtnClose", "btnNewer": P + "BtnNewer",
            "btnOlder": P + "BtnOlder", "textFetching": P + "Fetching",
            "items": [P + f"Day{k}" for k in range(12)]}
    return frame("DialogDailyQuest", view, PANEL, "daily_quest", cards + [newer, older, fetching])


DIALOGS = {"DialogSetting": setting, "DialogEditName": edit_name, "DialogRate": rate,
           "DialogLeaderboard": leaderboard, "LeaderBoardItem": leaderboard_item, "DialogDailyQuest": daily_quest}
