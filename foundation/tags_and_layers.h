// Tags and collision layers: the names by which the game's objects recognise
// each other in a contact, all in one place. A tag says what an object is; a
// layer says what it blocks. Each entry says who carries it and who looks for
// it. Templates and levels write the same texts and numbers in their data
// ("tag": "Enemy", "layer": 9; a controller's "platformMask": 512 is bit 9),
// so none of them may change. The engine keeps its own one tag, "MainCamera",
// for the camera it draws through.
#pragma once

/// Physics layers (0..31). Objects without a layer stay on the engine's 0,
/// which no character controller's mask holds, so it blocks nothing: the
/// hero's body, the triggers and the pickups live there.
struct CollisionLayer {
  enum : int {
    /// Solid ground: the terrain's solid tiles, the bricks' solid parts and
    /// the thorn blocks. Blocks every side of whatever moves with a character
    /// controller (in its platformMask: the hero, the rolling snowballs);
    /// snowflakes settle on it.
    PLATFORM = 9,
    /// One-way platforms: the one-way terrain tops, the one-way pieces of the
    /// background grids and the ladders. Passed from below and stood on from
    /// above (a controller's oneWayPlatformMask); snowflakes settle on it.
    ONEWAY_PLATFORM = 21,
  };
};

/// Object tags, compared with GameObject::CompareTag.
struct Tag {
  /// The hero's trigger collider; in level data also the start mark the hero
  /// spawns on, which the session finds by it. Looked for by the hazards
  /// (gears, thorn blocks, traps, fire), the flag, sea zones and water
  /// columns, milestones and tutorial triggers, action zones, cover tiles and
  /// snowflakes.
  static constexpr const char* PLAYER = "Player";
  /// Every enemy's body. Looked for by the hero (stomp or hit), the hero's
  /// bullets, the camera's view collider (which wakes it), turn markers,
  /// spinning shells, thorn blocks, traps, snowflakes and sea zones (which
  /// drown it unless it swims).
  static constexpr const char* ENEMY = "Enemy";
  /// The dragon. The hero, its bullets, the camera's view collider and the
  /// turn markers treat it as an enemy; shells, thorns, traps and sea zones,
  /// which look for ENEMY only, leave it alone.
  static constexpr const char* BOSS = "Boss";
  /// A brick's trigger. Looked for by the hero: its head bumps it from below,
  /// its feet stand on it.
  static constexpr const char* BRICK = "Brick";
  /// The trigger of a hidden brick's hint, a child of its brick. Looked for by
  /// the hero's head only.
  static constexpr const char* HIDE_BRICK = "HideBrick";
  /// A brick's child that tracks the enemies standing on it (a bump throws
  /// them); looked for by its neighbour bricks' children, which link up.
  static constexpr const char* BRICK_ENEMY_COLLIDER = "BrickEnemyCollider";
  /// A secret cover tile. Looked for by the other cover tiles, which then
  /// vanish together when the hero touches one.
  static constexpr const char* BRICK_HIDE_WHEN_COLLISION = "BrickHideWhenCollision";
  /// A coin. Looked for by the hero, who picks it up, and the magnet field,
  /// which pulls it.
  static constexpr const char* COIN = "Coin";
  /// A leaf (a heart). Looked for by the hero, who picks it up, and the
  /// magnet field, which pulls it.
  static constexpr const char* LEAF = "Leaf";
  /// A pine cone. Looked for by the hero and the magnet field, as COIN.
  static constexpr const char* PINEAL = "Pineal";
  /// A magnet. Looked for by the hero, who picks it up.
  static constexpr const char* MAGNET = "Magnet";
  /// A chest of coins. Looked for by the hero, who opens it.
  static constexpr const char* CHEST_COIN = "ChestCoin";
  /// A level star. Looked for by the magnet field, which pulls it (the star
  /// itself finds the hero).
  static constexpr const char* STAR = "Star";
  /// A skill item (a power-up that comes out of a brick). Looked for by the
  /// hero, who eats it, and by the turn markers, which turn a walking one.
  static constexpr const char* SKILL = "Skill";
  /// An enemy turn marker (its own behaviour turns the enemies and the bosses
  /// that touch it). Looked for by rolling snowballs, which stop at it, and by
  /// spinning shells and wolves, which pass the clearAble ones.
  static constexpr const char* CHANGE_DIRECT = "ChangeDirect";
  /// A rolling snowball. Looked for by the other snowballs, which stop at it.
  static constexpr const char* ROLL_SNOWBALL = "RollSnowball";
  /// A sea zone (its own behaviour puts the hero and the enemies in and out of
  /// the sea). Looked for by the bubbles, which end at its surface, and the
  /// autopilot, which reads that surface.
  static constexpr const char* SEA_COLLIDER = "SeaCollider";
  /// Deadly water. Looked for by the hero, who dies on touching it.
  static constexpr const char* WATER = "Water";
  /// The boss arena trigger. Looked for by the hero: entering it locks the
  /// camera on the fight.
  static constexpr const char* VIEW_BOSS = "ViewBoss";
  /// The end flag. Found by its behaviour, never by this tag; named so the
  /// data's text is on record.
  static constexpr const char* FLAG = "Flag";
  /// Scenery of the scene's own data. Looked for by the ready sequence, which
  /// removes it once the level shows.
  static constexpr const char* BACKGROUND = "Background";
  /// The long-lived sound object. Looked for once, at start-up, so there is
  /// only ever one.
  static constexpr const char* GAME_SOUND = "GameSound";
};
