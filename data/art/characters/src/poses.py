"""The poses every character is drawn in, and the animation states built
from them. A pose is joint angles (degrees), eyes, mouth, view and whole
figure moves (dx, dy, rot in viewBox units and degrees; squash as x and y
scale about the feet). Looks may adjust a pose (see Look.tweak)."""

POSES = {
    # Standing, breathing, blinking.
    "idle_0": dict(armN=(-4, 14), armF=(-12, 12), legN=(5, 0), legF=(-4, 0)),
    "idle_1": dict(armN=(-1, 20), armF=(-15, 16), legN=(5, 0), legF=(-4, 0), squash=(1.03, 0.97)),
    "idle_2": dict(armN=(-4, 14), armF=(-12, 12), legN=(5, 0), legF=(-4, 0), eyes="blink"),
    # Run cycle: contact, passing, contact, passing.
    "run_0": dict(tilt=8, armN=(-45, 70), armF=(50, 60), legN=(40, 15), legF=(-35, 50),
                  eyes="determined", mouth="grin", dy=-1, tailStream=0.8,
                  big=dict(tilt=6, legN=(32, 12), armF=(40, 60))),
    "run_1": dict(tilt=8, armN=(-10, 80), armF=(15, 70), legN=(10, 50), legF=(-5, 80),
                  eyes="determined", mouth="grin", dy=-4, tailStream=0.9, tailWave=3),
    "run_2": dict(tilt=8, armN=(50, 60), armF=(-45, 70), legN=(-35, 50), legF=(40, 15),
                  eyes="determined", mouth="grin", dy=-1, tailStream=0.8,
                  big=dict(tilt=6, legF=(32, 12), armN=(40, 60))),
    "run_3": dict(tilt=8, armN=(15, 70), armF=(-10, 80), legN=(-5, 80), legF=(10, 50),
                  eyes="determined", mouth="grin", dy=-4, tailStream=0.9, tailWave=-3),
    # Skid with the front foot planted.
    "brake": dict(tilt=-10, armN=(-30, 20), armF=(-15, 30), tailStream=0.2, legN=(40, 0), legF=(-15, 40),
                  eyes="wide", mouth="flat"),
    # Three jumps: fist up, tuck, star spin.
    "jump_1": dict(armN=(-135, 30), armF=(125, 25), legN=(55, 80), legF=(-20, 30), mouth="grin", dy=-4),
    "jump_2": dict(tilt=10, armN=(70, 70), armF=(80, 60), legN=(75, 120), legF=(60, 115), eyes="happy",
                   mouth="o", dy=-8),
    "twirl_0": dict(view="front", armN=(100, 10), armF=(100, 10), legN=(12, 0), legF=(12, 0), eyes="happy",
                    mouth="grin", dy=-6, big=dict(armN=(145, 15), armF=(145, 15))),
    "twirl_1": dict(mirror=True, armN=(95, 10), armF=(-95, 10), legN=(20, 40), legF=(-10, 10), eyes="happy",
                    mouth="grin", dy=-6),
    "twirl_2": dict(view="back", armN=(100, 10), armF=(100, 10), legN=(12, 0), legF=(12, 0), dy=-6,
                    big=dict(armN=(145, 15), armF=(145, 15))),
    "twirl_3": dict(armN=(95, 10), armF=(-95, 10), legN=(20, 40), legF=(-10, 10), eyes="happy", mouth="grin",
                    dy=-6),
    "star": dict(view="front", armN=(125, 0), armF=(125, 0), legN=(28, 0), legF=(28, 0), eyes="happy",
                 mouth="grin", dy=-6, big=dict(armN=(145, 0), armF=(145, 0), legN=(20, 0), legF=(20, 0))),
    # Coming down, arms up.
    "fall_0": dict(armN=(-150, 25), armF=(140, 25), legN=(15, 25), legF=(-15, 20), eyes="wide", mouth="o"),
    "fall_1": dict(armN=(-135, 15), armF=(155, 15), legN=(5, 20), legF=(-5, 30), eyes="wide", mouth="o"),
    # Sliding down a wall on the right, hands and a foot against it.
    "cling": dict(tilt=8, dx=4, armN=(120, 20), armF=(95, 10), reachN=(124, 64), reachF=(124, 80),
                  legN=(55, 60), legF=(10, 30), eyes="determined", mouth="flat",
                  big=dict(reachN=(124, 112), reachF=(124, 140))),
    # Swimming strokes, the body lying forwards.
    "swim_0": dict(tilt=30, dx=-8, dy=-6, armN=(150, 10), armF=(60, 20), legN=(-20, 30), legF=(-45, 10),
                   mouth="o", big=dict(tilt=12, dx=-4, armN=(130, 10), armF=(40, 20))),
    "swim_1": dict(tilt=30, dx=-8, dy=-8, armN=(95, 20), armF=(115, 15), legN=(-40, 10), legF=(-15, 35),
                   mouth="o", big=dict(tilt=12, dx=-4, armN=(70, 30), armF=(85, 20))),
    "swim_2": dict(tilt=30, dx=-8, dy=-6, armN=(40, 20), armF=(150, 10), legN=(-25, 40), legF=(-40, 5),
                   mouth="o", big=dict(tilt=12, dx=-4, armN=(30, 20), armF=(130, 10))),
    # Climbing, seen from behind.
    "climb_0": dict(view="back", armN=(135, 10), armF=(105, 40), legN=(25, 50), legF=(-5, 10),
                    big=dict(armN=(150, 12), armF=(125, 35))),
    "climb_1": dict(view="back", armN=(105, 40), armF=(135, 10), legN=(-5, 10), legF=(25, 50),
                    big=dict(armN=(125, 35), armF=(150, 12))),
    # Facing the player: pipe travel.
    "front": dict(view="front", armN=(15, 0), armF=(15, 0), legN=(4, 0), legF=(4, 0), mouth="smile"),
    # Sliding down the flagpole, which runs down the middle of the picture:
    # the body beside it, both hands and a foot on it.
    "flag_0": dict(dx=-10, armN=(100, 40), armF=(110, 40), reachN=(68, 92), reachF=(66, 84), legN=(75, 95),
                   legF=(35, 70), eyes="happy", mouth="grin",
                   big=dict(reachN=(70, 150), reachF=(68, 138))),
    "flag_1": dict(dx=-10, dy=2, armN=(100, 40), armF=(110, 40), reachN=(68, 88), reachF=(66, 92),
                   legN=(70, 90), legF=(40, 80), eyes="happy", mouth="grin",
                   big=dict(reachN=(70, 144), reachF=(68, 146))),
    # Landed at the foot of the flag: ta-da, arms open.
    "landed": dict(view="front", armN=(115, 20), armF=(115, 20), legN=(12, 0), legF=(12, 0), eyes="happy",
                   mouth="grin", big=dict(armN=(148, 12), armF=(148, 12))),
    # Victory: both arms up, hopping.
    "win_0": dict(view="front", armN=(150, 15), armF=(150, 15), legN=(8, 0), legF=(8, 0), eyes="happy",
                  mouth="grin"),
    "win_1": dict(view="front", armN=(165, 10), armF=(165, 10), legN=(20, 40), legF=(20, 40), eyes="happy",
                  mouth="grin", dy=-8),
    # Hit: thrown back, eyes shut.
    "hurt": dict(tilt=-14, headTilt=-8, armN=(-70, 40), armF=(-100, 30), legN=(25, 20), legF=(-25, 10),
                 eyes="tight", mouth="ouch", big=dict(tilt=-9, armN=(-45, 40), armF=(-70, 30))),
    "hurt_squash": dict(tilt=-14, headTilt=-8, armN=(-70, 40), armF=(-100, 30), legN=(25, 20), legF=(-25, 10),
                        eyes="tight", mouth="ouch", squash=(1.1, 0.86),
                        big=dict(tilt=-9, armN=(-45, 40), armF=(-70, 30), squash=(1.06, 0.9))),
    # Dead: facing out, arms up, crossed eyes.
    "die_0": dict(view="front", armN=(140, 40), armF=(140, 40), legN=(15, 20), legF=(15, 20), eyes="x",
                  mouth="o"),
    "die_1": dict(view="front", armN=(160, 30), armF=(160, 30), legN=(20, 30), legF=(20, 30), eyes="x",
                  mouth="o", dy=-3),
    # Growing: squash and stretch with wide eyes.
    "grow_0": dict(armN=(40, 20), armF=(-40, 20), legN=(10, 0), legF=(-10, 0), eyes="wide", mouth="o",
                   squash=(1.12, 0.88)),
    "grow_1": dict(armN=(120, 20), armF=(110, 20), legN=(3, 0), legF=(-3, 0), eyes="wide", mouth="grin",
                   squash=(0.94, 1.06)),
    # On the home screen: a wave.
    "home_0": dict(view="front", armN=(150, 25), armF=(12, 0), legN=(4, 0), legF=(4, 0), mouth="grin"),
    "home_1": dict(view="front", armN=(130, 50), armF=(12, 0), legN=(4, 0), legF=(4, 0), mouth="grin",
                   squash=(1.02, 0.98)),
    "home_2": dict(view="front", armN=(15, 0), armF=(15, 0), legN=(4, 0), legF=(4, 0), mouth="smile",
                   eyes="blink"),
}

# Poses that play together share one fit into the picture box (see fit.py).
FIT_GROUPS = [
    ["idle_0", "idle_1", "idle_2"], ["run_0", "run_1", "run_2", "run_3"], ["brake"], ["jump_1"], ["jump_2"],
    ["twirl_0", "twirl_1", "twirl_2", "twirl_3", "star"], ["fall_0", "fall_1"], ["cling"],
    ["swim_0", "swim_1", "swim_2"], ["climb_0", "climb_1"], ["front", "home_0", "home_1", "home_2"],
    ["flag_0", "flag_1"], ["landed"], ["win_0", "win_1"], ["hurt", "hurt_squash"], ["die_0", "die_1"],
    ["grow_0", "grow_1"],
]

# Animation states: name -> (frames, fps, loop). Frames may repeat a pose.
STATES = [
    ("Idle", ["idle_0", "idle_0", "idle_1", "idle_1", "idle_0", "idle_0", "idle_1", "idle_2"], 4, True),
    ("Run", ["run_0", "run_1", "run_2", "run_3"], 12, True),
    ("Brake", ["brake"], 0, False),
    ("Jump1", ["jump_1"], 0, False),
    ("Jump2", ["jump_2"], 0, False),
    ("Jump3", ["twirl_0", "twirl_1", "twirl_2", "twirl_3", "star"], 16, False),
    ("Fall", ["fall_0", "fall_1"], 8, True),
    ("Jump", ["cling"], 0, False),
    ("Swim", ["swim_0", "swim_1", "swim_2", "swim_1"], 8, True),
    ("Climb", ["climb_0", "climb_1"], 6, True),
    ("Pipe", ["front"], 0, False),
    ("Final", ["flag_0", "flag_1"], 6, True),
    ("FinalGround", ["landed"], 0, False),
    ("Win", ["win_0", "win_1"], 4, True),
    ("Hurt", ["hurt"], 0, False),
    ("Die", ["die_0", "die_1"], 6, True),
    ("Grow", ["grow_0", "grow_1"], 20, True),
    ("Shrink", ["hurt", "hurt_squash"], 20, True),
    ("IdleHome", ["home_0", "home_1", "home_0", "home_1", "home_2", "front", "front", "front"], 5, True),
]

# Parameter-driven moves between states; the Player sets the parameters.
TRANSITIONS = [
    dict(**{"from": "Final"}, to="FinalGround", parameter="InGround", value=True),
    dict(**{"from": "Jump1"}, to="Fall", parameter="IsFall", value=True),
    dict(**{"from": "Jump2"}, to="Fall", parameter="IsFall", value=True),
    dict(**{"from": "Jump3"}, to="Fall", parameter="IsFall", value=True, afterFinish=True),
]
