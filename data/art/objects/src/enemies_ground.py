"""placeholder"""


def draw():
    pass
