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


def caption(name, term, pos, size=(420, 70), font=44):
    return label(name, "", size, pos, (0.5, 0.5), font=font, term=term, upper=True, color=INK, rim=False, align=0,
                 pivot=(0, 0.5))


def bar(name, pos, width=420):
    track = node(name, rect((0.5, 0.5), pos, (width, 56)), image(HUD + "boss_bar_bg.svg", preserveAspect=False),
                 children=[node("Fill", rect(stretch=((0, 0), (1, 1)), size=(0, 0)),
                                image(HUD + "boss_bar_fill.svg", preserveAspect=False, fillMethod=0,
                                      fillAmount=1, color="#7cd05a"))])
    return track


def stepper(prefix, term, y, page):
    """A caption, a minus button, a bar and a plus button on one line."""
    return [caption(f"{prefix}Caption", term, (-560, y)),
            round_button(f"Btn{prefix}Down", "blue", MENU + "icon_minus.svg", (-20, y), (0.5, 0.5), 100),
            bar(f"Bar{prefix}", (230, y)),
            round_button(f"Btn{prefix}Up", "blue", MENU + "icon_plus.svg", (480, y), (0.5, 0.5), 100)]


def setting():
    g = "Panel/PageGeneral/"
    general = node("PageGeneral", rect(stretch=((0, 0), (1, 1)), size=(0, 0)), children=[
        caption("SoundCaption", "sound", (-560, 190)),
        round_button("BtnSound", "green", MENU + "icon_sound_on.svg", (-240, 190), (0.5, 0.5), 110),
        caption("MusicCaption", "music", (-60, 190)),
        round_button("BtnMusic", "green", MENU + "icon_music_on.svg", (240, 190), (0.5, 0.5), 110),
        round_button("BtnFullscreen", "green", MENU + "icon_fullscreen.svg", (480, 190), (0.5, 0.5), 110),
        *stepper("Music", "music_volume", 80, g),
        *stepper("Sound", "sound_volume", -20, g),
        caption("LanguageCaption", "language", (-560, -125)),
        button("BtnLanguage", DIALOG + "button_blue.svg", (400, 110), (40, -120), text="ENGLISH", font=40),
        caption("NameCaption", "name", (-560, -235)),
        label("Name", "", (360, 70), (-60, -235), font=40, color=INK, rim=False, align=0, pivot=(0, 0.5)),
        round_button("BtnEditName", "orange", MENU + "icon_edit.svg", (340, -235), (0.5, 0.5), 100),
        round_button("BtnRate", "orange", DIALOG + "icon_rate.svg", (480, -235), (0.5, 0.5), 100),
        label("Version", "", (400, 50), (-60, 60), (1, 0), font=28, color=INK, rim=False, align=2, pivot=(1, 0)),
    ])
    controls = node("PageControls", rect(stretch=((0, 0), (1, 1)), size=(0, 0)), children=[
        *stepper("Size", "button_size", 150, None),
        *stepper("Opacity", "button_opacity", 30, None),
        node("Preview", rect((0.5, 0.5), (0, -170), (170, 170)), image("art/ui/controls/jump.svg")),
    ])
    rows = []
    for i, (action, term) in enumerate([(0, "left"), (1, "right"), (2, "jump"), (3, "down"), (4, "fire")]):
        y = 200 - i * 80
        rows.append(node(f"Row{action}", rect((0.5, 0.5), (0, y), (1100, 76)), {"type": "KeyBindingRow",
                                                                              "action": action},
                         children=[label("Action", "", (360, 60), (-540, 0), font=38, color=INK, rim=False, align=0,
                                         pivot=(0, 0.5)),
                                   button("Key", DIALOG + "button_blue.svg", (230, 72), (40, 0), text="-", font=32),
                                   button("Pad", DIALOG + "button_orange.svg", (230, 72), (320, 0), text="-",
                                          font=32)]))
    keys = node("PageKeys", rect(stretch=((0, 0), (1, 1)), size=(0, 0)), children=[
        node("KeyIcon", rect((0.5, 0.5), (40, 270), (70, 70)), image(MENU + "icon_keyboard.svg")),
        node("PadIcon", rect((0.5, 0.5), (320, 270), (70, 70)), image(MENU + "icon_gamepad.svg")),
        *rows,
        label("Hint", "", (900, 56), (-100, -225), font=32, color=INK, rim=False),
        button("BtnResetKeys", DIALOG + "button_red.svg", (250, 100), (450, -225), term="reset", font=36),
    ])
    tabs = [button(n, DIALOG + "button_orange.svg", (280, 110), (-720, 200 - i * 140), term=t, font=36)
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
            "btnResetKeys": P + "PageKeys/BtnResetKeys", "textKeyHint": P + "PageKeys/Hint"}
    root = frame("DialogSetting", view, (1700, 820), "settings", tabs + [general, controls, keys, languages])
    # The tabs hang off the panel's left edge, over the board.
    return root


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


DIALOGS = {"DialogSetting": setting, "DialogEditName": edit_name, "DialogRate": rate}
