# Writes the table scene assets/scenes/Game.json from the layout below and the tuning in params.json.
# Usage: python3 tools/tablegen/gen_table.py [params-json-text]
# It also writes the ball and shadow prefabs (assets/Balls/Ball.json, Shadow.json).
import json, math, os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, '..', '..', 'assets')
P = json.load(open(os.path.join(HERE, 'params.json'))) if len(sys.argv) < 2 else json.loads(sys.argv[1])
def r6(v): return round(v, 5)
def vec(*a): return [r6(x) for x in a]

R = 0.04                       # ball radius
LANE_HALF = 0.25
lane_y0 = 0.38 - R             # lane surface at the throwing line
th = math.radians(P['laneAngle'])
RAMP_Z0, RAMP_Z1 = -1.55, -1.85
lane_y_at = lambda z: lane_y0 + (-z) * math.tan(th)
ramp_y0 = lane_y_at(RAMP_Z0)
ra = math.radians(P['rampAngle'])
ramp_y1 = ramp_y0 + (RAMP_Z0 - RAMP_Z1) * math.tan(ra)
BB_Z0, BB_Z1 = -2.05, -3.0
# Above the plate's top edge a slot catches every throw too strong for the top row (0 points), so the
# top holes need a measured throw instead of a hard one.
SLOT_Z1 = -3.13
bb_y0 = P['backboardBottom']
ba = math.radians(P['backboardAngle'])
bb_y1 = bb_y0 + (BB_Z0 - BB_Z1) * math.tan(ba)

def slab(name, z0, y0, z1, y1, x0, x1, t, extra=None, mat="Materials/Table", tag=None, collider=True, material=None, mesh=True):
    """A box whose top face runs from (z0, y0) to (z1, y1) along the lane (z1 < z0), across x0..x1."""
    a = math.atan2(y1 - y0, z0 - z1)
    length = math.hypot(y1 - y0, z0 - z1)
    n = (0, math.cos(a), math.sin(a))
    cz, cy = (z0 + z1) / 2, (y0 + y1) / 2
    c = ((x0 + x1) / 2, cy - n[1] * t / 2, cz - n[2] * t / 2)
    size = vec(x1 - x0, t, length)
    o = {"name": name, "position": vec(*c), "rotation": vec(math.degrees(a), 0, 0), "components": []}
    if tag: o["tag"] = tag
    if mesh:
        o["components"] += [{"type": "MeshFilter", "shape": "box", "size": size}, {"type": "MeshRenderer", "material": mat}]
    if collider:
        col = {"type": "BoxCollider", "size": size}
        if material: col["material"] = material
        o["components"].append(col)
    if extra: o.update(extra)
    return o

def box(name, lo, hi, mat=None, tag=None, collider=True, trigger=False, material=None, comps=None):
    c = [(lo[i] + hi[i]) / 2 for i in range(3)]
    size = vec(*[hi[i] - lo[i] for i in range(3)])
    o = {"name": name, "position": vec(*c), "components": []}
    if tag: o["tag"] = tag
    if mat: o["components"] += [{"type": "MeshFilter", "shape": "box", "size": size}, {"type": "MeshRenderer", "material": mat}]
    if collider:
        col = {"type": "BoxCollider", "size": size}
        if trigger: col["isTrigger"] = True
        if material: col["material"] = material
        o["components"].append(col)
    if comps: o["components"] += comps
    return o

wood = {"friction": P['surfaceFriction'], "bounciness": P['surfaceBounce']}
wall = {"friction": P['surfaceFriction'], "bounciness": P['wallBounce']}
rubber = {"friction": P['surfaceFriction'], "bounciness": P['rubberBounce']}

objs = []
TE = P['tableEffects']
table = {"name": "Table", "components": [{"type": "Table",
    "tableEmitterPos1": TE['emitterPos1'], "tableEmitterRot1": TE['emitterRot1'],
    "tableEmitterPos2": TE['emitterPos2'], "tableEmitterRot2": TE['emitterRot2'],
    "fireExplosionLeftPos": TE['explosionLeftPos'], "fireExplosionRightPos": TE['explosionRightPos']}], "children": []}
T = table["children"]

# The lane, from the return gutter up to under the ramp.
T.append(slab("Lane", 0.2, lane_y_at(0.2), -1.6, lane_y_at(-1.6), -LANE_HALF, LANE_HALF, 0.04, material=wood))
# The ball slides rather than spins, so friction would hold it like a brake wherever it stops; on the
# ramp that means perched on the lip for good. A frictionless ramp lets it roll back as a real ball would.
T.append(slab("Ramp", RAMP_Z0 + 0.03, ramp_y0 - 0.03 * math.tan(ra), RAMP_Z1, ramp_y1, -LANE_HALF, LANE_HALF, 0.12,
              tag="Pellark", material={"friction": 0, "bounciness": 0}))
# Lane banks and the bank at the player's end.
# Low enough that the camera sees over the banks to the throwing line and the ball in hand.
wall_top = 0.46
T.append(box("AlleyWallLeft", (-LANE_HALF - 0.0095, 0.2, -1.6), (-LANE_HALF, wall_top, 0.49), "Materials/Wall", "AlleyWall", material=wall))
T.append(box("AlleyWallRight", (LANE_HALF, 0.2, -1.6), (LANE_HALF + 0.04, wall_top, 0.49), "Materials/Wall", "AlleyWall", material=wall))
T.append(box("FrontBank", (-LANE_HALF, -0.05, 0.45), (LANE_HALF, wall_top, 0.49), "Materials/Wall", "AlleyWall", material=wall))
# Weak throws roll back down over the lane's end into the return gutter.
T.append(box("ReturnGutter", (-LANE_HALF, -0.05, 0.2), (LANE_HALF, 0.0, 0.45), "Materials/Floor", material=wood))
T.append(box("ReturnZone", (-LANE_HALF, 0.0, 0.21), (LANE_HALF, lane_y_at(0.2) - 0.05, 0.45), None, trigger=True,
             comps=[{"type": "Hole", "points": -2, "index": -1}]))
# Guards around the flight over the ramp and the backboard, with a lid no throw reaches.
top = 1.5
T.append(box("GuardLeft", (-LANE_HALF - 0.0095, 0.1, SLOT_Z1 - 0.05), (-LANE_HALF, top, -1.55), "Materials/Wall", "Guard", material=wall))
T.append(box("GuardRight", (LANE_HALF, 0.1, SLOT_Z1 - 0.05), (LANE_HALF + 0.04, top, -1.55), "Materials/Wall", "Guard", material=wall))
T.append(box("GuardLid", (-LANE_HALF - 0.0095, top, SLOT_Z1 - 0.05), (LANE_HALF + 0.04, top + 0.03, -1.4), None, "Guard", material=wall))
T.append(box("BackRubber", (-LANE_HALF, bb_y1 - 0.2, SLOT_Z1 - 0.05), (LANE_HALF, top, SLOT_Z1), "Materials/Rubber", "Rubber", material=rubber))
T.append(box("SlotFloor", (-LANE_HALF, bb_y1 - 0.34, SLOT_Z1), (LANE_HALF, bb_y1 - 0.3, BB_Z1 + 0.02), "Materials/Table", material=wood))
# The slot's front lip falls away steeply and holds nothing: a ball that reaches the board's top edge
# cannot come to rest there, wedged against a guard, but drops into the slot.
T.append(slab("SlotLip", BB_Z1 + 0.002, bb_y1 - 0.002, BB_Z1 - 0.02, bb_y1 - 0.06, -LANE_HALF, LANE_HALF, 0.02,
              mesh=False, material={"friction": 0, "bounciness": 0}))
# In the top corners a rubber stop stands on the band: a throw across the lane slides up along the far
# guard, meets it and drops back into the corner's 100 instead of the slot. A straight throw, which
# keeps to at most 0.17 from the middle, passes it by.
for side, name in ((1, "CornerStopLeft"), (-1, "CornerStopRight")):
    x0, x1 = sorted((side * P['cornerStopX'], side * LANE_HALF))
    T.append(box(name, (x0, bb_y1 - 0.2, SLOT_Z1), (x1, bb_y1 + 0.2, BB_Z1 + P['cornerStopDepth']), "Materials/Rubber",
                 "Rubber", material=rubber))
T.append(box("SlotZone", (-LANE_HALF, bb_y1 - 0.3, SLOT_Z1), (LANE_HALF, bb_y1 - 0.12, BB_Z1), None, trigger=True,
             comps=[{"type": "Hole", "points": 0, "index": -1}]))
# The pit between ramp and backboard: short throws and balls that miss every hole end there.
pit_floor = 0.1
T.append(box("PitBack", (-LANE_HALF, pit_floor - 0.04, BB_Z0 - 0.06), (LANE_HALF, bb_y0 - 0.01, BB_Z0 - 0.005), "Materials/Table", material=wood))
T.append(box("PitFloor", (-LANE_HALF, pit_floor - 0.04, BB_Z0 - 0.02), (LANE_HALF, pit_floor, RAMP_Z1 + 0.1), "Materials/Floor", material=wood))
T.append(box("PitZone", (-LANE_HALF, pit_floor, BB_Z0 - 0.01), (LANE_HALF, pit_floor + 0.12, RAMP_Z1 + 0.05), None, trigger=True,
             comps=[{"type": "Hole", "points": 0, "index": -1}]))
T.append(box("PitFront", (-LANE_HALF, pit_floor, RAMP_Z1 - 0.0), (LANE_HALF, ramp_y1 - 0.13, RAMP_Z1 + 0.05), "Materials/Table", material=wood))

# The backboard: a plate with the holes and the cups under them, and above the top row a plain band up
# to the slot. Only that band is tagged "Backboard": the last ball keeps flying in slow motion while it
# climbs the holes, and slow motion ends where it drops or once it has gone past them all.
a = ba
L = math.hypot(BB_Z0 - BB_Z1, bb_y1 - bb_y0)
n = (0, math.cos(a), math.sin(a))
holes = P['holes']
band = P['backboardBand']
plate_c = (0, (bb_y0 + bb_y1) / 2, (BB_Z0 + BB_Z1) / 2)
# Balls land on the apron below the first row: a box, since a mesh kicks a landing ball sideways
# wherever it hits an edge between triangles. The board with the holes reaches from a little under the
# band (so a ball crossing over meets no edge) down to a little under the apron.
apron_top = max(h['z'] + h['r'] for h in holes) + 0.006
apron_len = L / 2 - apron_top
board_z0, board_z1 = -L / 2 + band - 0.03, apron_top + 0.01
board_len = board_z1 - board_z0
# The board's centre, along the plate from the plate's centre (plate z grows down the slope).
board_off = (board_z0 + board_z1) / 2
def plate_pt(x, y, z):
    ca, sa = math.cos(a), math.sin(a)
    return (plate_c[0] + x, plate_c[1] + y * ca - z * sa, plate_c[2] + y * sa + z * ca)
board_mat = {"friction": P['surfaceFriction'], "bounciness": P['backboardBounce']}
# Frictionless, like the ramp: a ball stopped on it slides back at once instead of being held.
T.append({"name": "BackboardBand", "tag": "Backboard", "position": vec(*plate_pt(0, 0.0005, -L / 2 + band / 2)),
          "rotation": vec(math.degrees(a), 0, 0),
          "components": [{"type": "MeshFilter", "shape": "plate", "size": vec(2 * LANE_HALF, band), "holes": []},
                         {"type": "MeshRenderer", "material": "Materials/TableBackboard"},
                         {"type": "MeshCollider", "material": {"friction": 0, "bounciness": P['backboardBounce']}}]})
plate = {"name": "Backboard", "position": vec(*plate_pt(0, 0, board_off)), "rotation": vec(math.degrees(a), 0, 0),
         "components": [{"type": "MeshFilter", "shape": "plate", "size": vec(2 * LANE_HALF, board_len),
                         "holes": []},
                        {"type": "MeshRenderer", "material": "Materials/TableBackboard"},
                        {"type": "MeshCollider", "material": board_mat}],
         "children": []}
cup_depth = 0.2
FX = P['effects']
def emitter(name, fx, position=(0, 0, 0), rotation=None, extra=None):
    o = {"name": name, "position": vec(*position), "components": [dict({"type": "ParticleSystem", "playOnAwake": False}, **fx)]}
    if rotation is not None: o["rotation"] = vec(*rotation)
    if extra: o["components"][0].update(extra)
    return o
def circles(h):
    # A hole is one circle, or a slot: a row of overlapping circles across the plate at the "slot" xs.
    return [(x, h['z'], h['r']) for x in h.get('slot', [h['x']])]
plate["components"][0]["holes"] = [vec(c[0], c[1] - board_off, c[2]) for h in holes for c in circles(h)]
for i, h in enumerate(holes):
    cs = circles(h)
    x0, x1 = min(c[0] for c in cs) - h['r'], max(c[0] for c in cs) + h['r']
    cx = (x0 + x1) / 2
    kids = [{"name": "Rim", "position": vec(c[0] - cx, -0.031, 0),
             "components": [{"type": "MeshFilter", "shape": "tube", "inner": r6(h['r']), "outer": r6(h['r'] + 0.008), "height": 0.1},
                            {"type": "MeshRenderer", "material": "Materials/Rim"}]} for c in cs[:1] if 'slot' not in h]
    # Bursts rise out of the hole (the emitters shoot along their local +z, turned to the plate's up).
    kids.append(emitter("StarParticles", FX['star'], (0, 0.09, 0), (-90, 0, 0)))
    if h['points'] >= 50:
        kids.append(emitter("HoopParticles_MRVA", FX['hoop'], (0, 0.09, 0), (-90, 0, 0), {"shapeRadius": r6(h['r'])}))
    plate["children"].append({
        "name": "Hole%d_%d" % (h['points'], i), "position": vec(cx, -0.065, h["z"] - board_off),
        "components": [{"type": "BoxCollider", "isTrigger": True, "size": vec(x1 - x0 - 0.1 * h['r'], 0.09, 1.9 * h['r'])},
                       {"type": "Hole", "points": h['points'], "index": h['index']}],
        "children": kids})
plate["children"].append({"name": "Apron", "position": vec(0, -0.02, apron_top + apron_len / 2 - board_off),
    "components": [{"type": "MeshFilter", "shape": "box", "size": vec(2 * LANE_HALF, 0.04, apron_len)},
                   {"type": "MeshRenderer", "material": "Materials/TableBackboard"},
                   {"type": "BoxCollider", "size": vec(2 * LANE_HALF, 0.04, apron_len), "material": board_mat}]})
plate["children"].append({"name": "Cups", "position": vec(0, -0.16, 0),
    "components": [{"type": "MeshFilter", "shape": "box", "size": vec(2 * LANE_HALF, 0.04, board_len)},
                   {"type": "MeshRenderer", "material": "Materials/Table"},
                   {"type": "BoxCollider", "size": vec(2 * LANE_HALF, 0.04, board_len), "material": wood}]})
T.append(plate)

# The rack beside the lane: rises towards the backboard so waiting balls roll down to its stop, and
# leans outwards so they lie against the outer rail, off the lane.
rack_pitch = math.degrees(math.atan(0.1))
roll = 3.0
def rot(deg):
    # Same order as the engine: z, then x, then y.
    x, y, z = [math.radians(d) for d in deg]
    def Rz(v): return (v[0]*math.cos(z) - v[1]*math.sin(z), v[0]*math.sin(z) + v[1]*math.cos(z), v[2])
    def Rx(v): return (v[0], v[1]*math.cos(x) - v[2]*math.sin(x), v[1]*math.sin(x) + v[2]*math.cos(x))
    return lambda v: Rx(Rz(v))
f = rot((rack_pitch, 0, roll))
rn = f((0, 1, 0))
rack_len, rack_t, rack_w = 1.0, 0.04, 0.085
p0 = (-0.3, 0.45, -0.858)
# Top surface touches ball 0 where the ball rests: ball centre minus radius along the normal.
touch = tuple(p0[i] - R * rn[i] for i in range(3))
dz = f((0, 0, -1))
start = -0.06
centre = tuple(touch[i] + dz[i] * (start + rack_len / 2) - rn[i] * rack_t / 2 for i in range(3))
T.append({"name": "Rack", "position": vec(*centre), "rotation": vec(rack_pitch, 0, roll),
          "components": [{"type": "MeshFilter", "shape": "box", "size": vec(rack_w, rack_t, rack_len)},
                         {"type": "MeshRenderer", "material": "Materials/Rack"},
                         {"type": "BoxCollider", "size": vec(rack_w, rack_t, rack_len), "material": wood}]})
T.append(box("RackRail", (-0.3425 - 0.02, 0.3, -1.85), (-0.3425, 0.7, -0.79), "Materials/Rack", material=wood))
# Just above the front ball's centre: enough to hold it, low enough not to hide it from the camera.
T.append(box("RackStop", (-0.3425, 0.3, -0.818), (-0.2595, 0.47, -0.79), "Materials/Rack", material=wood))
# Cabinet floor under everything, also the room's floor.
T.append(box("Cabinet", (-1.5, -0.64, -4.0), (1.5, -0.6, 1.5), "Materials/Floor", material=wood))
T.append(box("RoomWall", (-3, -0.6, -4.2), (3, 3, -4.0), "Materials/Wall", collider=False))
T.append(emitter("TableParticle_MRVA1", P['effects']['table']))
T.append(emitter("TableParticle_MRVA2", P['effects']['table']))
objs.append(table)
# The fire troughs burn along both lane banks, the length of the lane, once the table is on fire.
for name in ("particle_onfire_trough", "particle_burningup_trough"):
    fx = P['effects']['onFireTrough' if 'onfire' in name else 'burningUpTrough']
    objs.append({"name": name, "position": vec(0, lane_y_at(-0.7), -0.7), "rotation": [-90, 0, 0],
                 "components": [dict({"type": "ParticleSystem", "playOnAwake": False}, **fx)]})
for name in ("particle_burningup_explosion_left", "particle_burningup_explosion_right"):
    objs.append(emitter(name, P['effects']['explosion']))
audio_fields = ["gameBeginClip", "gameStartClip", "gameEndClip", "perfectGameTune", "gameCheer",
    "score10Clip", "score20Clip", "score30Clip", "score40Clip", "score50Clip", "score100Clip",
    "bonusLong1Clip", "bonusLong2Clip", "bonusLong3Clip", "bonusExplosionClip", "fireLoopClip", "fireFoomClip",
    "slowStartClip", "slowEndClip", "launchClip", "rollClip", "rollBackboardClip", "holeClip", "fireLaunchClip",
    "ballClackClip", "alleyBankClip", "hitRubberClip", "hitBackingClip", "hitGuardClip"]
objs.append({"name": "GameAudioAssets", "components": [dict({"type": "GameAudioAssets"},
    **{f: "Audio/GameAudioAssets/" + f for f in audio_fields},
    alleyBankVolumeFactor=0.25, hitRubberVolumeFactor=0.3, hitBackingVolumeFactor=0.3, hitGuardVolumeFactor=0.25)]})

objs.insert(0, {"name": "Game", "components": [dict({"type": "MainGame",
    "tableMaterial": "Materials/Table", "tableBackboardMaterial": "Materials/TableBackboard",
    "ballMaterial": "Materials/Ball", "wallMaterial": "Materials/Wall", "floorMaterial": "Materials/Floor"}, **P['mainGame'])]})
objs.insert(1, {"name": "BallManager", "components": [{"type": "BallManager", "numBalls": 9,
    "maxBallPushForce": P['maxBallPushForce'], "sensitivityFactor": 4, "shadowTemplate": "Balls/Shadow"}]})

SB = P['scoreboard']
dw, dh = SB['digitSize']
def digit(name, x):
    return {"name": name, "position": vec(x, 0, 0), "components": [{"type": "SpriteRenderer", "texture": "Sprites/Digits/score_digits", "frameCount": 10, "size": vec(dw, dh)}]}
gap = SB['fieldGap']
# Multiplier on the player's left, balls left on the right (the board faces the camera, so local +x is screen left).
objs.append({"name": "Scoreboard", "position": vec(*SB['position']), "rotation": [0, 180, 0], "components": [{"type": "Scoreboard"}],
    "children": [
        {"name": "BallsLeft", "position": vec(2.5 * dw + gap + dw / 2, 0, 0), "children": [digit("OnesDigit", 0)]},
        {"name": "Multiplier", "position": vec(-(2.5 * dw + gap + dw / 2), 0, 0), "children": [digit("OnesDigit", 0)]},
        {"name": "Score", "position": vec(0, 0, 0), "children": [digit("TenThousandsDigit", -2 * dw), digit("ThousandsDigit", -dw),
            digit("HundredsDigit", 0), digit("TensDigit", dw), {"name": "OnesPlace", "position": vec(2 * dw, 0, 0),
            "components": [{"type": "SpriteRenderer", "texture": "Sprites/Digits/score_digits", "frameCount": 10, "size": vec(dw, dh)}]}]}]})
cam = P['camera']
camera_logic = {"type": "CameraLogic", "translationSpeed": cam['translationSpeed'], "zoomPosition": cam['zoomPosition']}
for shape in ("legacyClassic", "iPadClassic", "hdClassic", "ultraClassic"):
    pl = cam[shape]
    camera_logic[shape + "Transform"] = pl['position']
    camera_logic[shape + "Rotation"] = pl['rotation']
    camera_logic[shape + "Fov"] = pl['fov']
legacy = cam['legacyClassic']
shake_keys = [{"time": 0, "value": [0, 0, 0]}]
for k, (dx, dy) in enumerate(cam['shake']):
    shake_keys.append({"time": r6(0.04 * (k + 1)), "value": vec(dx, dy, 0)})
shake_keys.append({"time": r6(0.04 * (len(cam['shake']) + 1)), "value": [0, 0, 0]})
objs.append({"name": "Zoom", "children": [{"name": "CameraRotation", "position": legacy['position'], "rotation": legacy['rotation'],
    "children": [{"name": "Shake", "components": [{"type": "Animation", "clips": [{"name": "Shake", "endMessage": "ShakeEnd",
        "messageTarget": "Zoom/CameraRotation/Shake/Main Camera", "position": {"keys": shake_keys}}]}],
        "children": [{"name": "Main Camera", "tag": "MainCamera",
        "components": [{"type": "Camera", "fieldOfView": legacy['fov'], "near": 0.05, "far": 20}, camera_logic]}]}]}]})

B = P['bonus']
# Each bonus icon hovers above its hole, in plate coordinates turned into the world.
plate_to_world = plate_pt
bonus_pos = [None] * len(holes)
for h in holes:
    xs = h.get('slot', [h['x']])
    # Over a slot the icon hovers at its middle, clear of the values at its ends.
    bonus_pos[h['index']] = vec(*plate_to_world(xs[len(xs) // 2], B['iconHeight'], h['z']))
def callout(name, texture, size, position, clips=None, children=None, sprite=True):
    o = {"name": name, "position": vec(*position), "components": []}
    if sprite: o["components"].append({"type": "SpriteRenderer", "texture": texture, "size": size})
    if clips: o["components"].append({"type": "Animation", "clips": clips})
    if children: o["children"] = children
    return o
scale_up = lambda end: {"name": "ScaleUp", "endMessage": end, "messageTarget": "BonusManager",
    "scale": {"keys": [{"time": 0, "value": [0.1, 0.1, 1]}, {"time": 0.35, "value": [1.15, 1.15, 1], "ease": "easeOut"},
                       {"time": 0.5, "value": [1, 1, 1], "ease": "easeInOut"}, {"time": B['fireCalloutSeconds'], "value": [1, 1, 1]}]}}
fire_depth = B['calloutDepth']
# Callouts hang this close in front of the camera so no part of the table gets in front of them; k keeps
# their size on screen whatever the depth.
k = fire_depth / 0.5
def sz(w, h): return vec(w * k, h * k)
huds = {"name": "BonusHuds", "children": [
    callout("OnFire", None, None, (0, 0.02 * k, fire_depth), [scale_up("EndOnFire")], [
        callout("OnFireLogo", "Sprites/Bonus/on_fire_logo", sz(0.08, 0.08), (0, 0.035 * k, 0.001)),
        callout("OnFireText", "Sprites/Bonus/on_fire_text", sz(0.24, 0.06), (0, -0.03 * k, 0))], sprite=False),
    callout("BlueFire", None, None, (0, 0.02 * k, fire_depth), [scale_up("EndBlueFire"),
        {"name": "Rotate", "loop": True, "rotation": {"keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [0, 0, 360]}]}}], [
        callout("BlueFireLogo", "Sprites/Bonus/blue_fire_logo", sz(0.08, 0.08), (0, 0.035 * k, 0.001)),
        callout("BlueFireText", "Sprites/Bonus/blue_fire_text", sz(0.24, 0.06), (0, -0.03 * k, 0))], sprite=False),
    # The perfect callouts wait just above the picture and slide down into it at the end of a game: from
    # close by, so they are in sight at once and readable for the whole wait before the game-over panel.
    callout("PerfectBonus", "Sprites/Bonus/perfect_bonus", sz(0.24, 0.06), (0, B['perfectDrop'] + 0.08 * k, fire_depth)),
    callout("Perfect100", "Sprites/Bonus/perfect_100", sz(0.24, 0.06), (0, B['perfectDrop'], fire_depth)),
    callout("Perfect50", "Sprites/Bonus/perfect_50", sz(0.24, 0.06), (0, B['perfectDrop'] - 0.08 * k, fire_depth))]}
objs.append({"name": "BonusManager", "components": [{"type": "BonusManager", "pos": bonus_pos, "numBonusTickets": B['numBonusTickets'],
    "perfectCalloutMoveByYPos": -B['perfectDrop'], "bonusHudTemplate": "Bonus/BonusHud"}],
    "children": [{"prefab": "Bonus/BonusIcon", "name": n, "position": bonus_pos[0]}
                 for n in ("MultiplierBonusIcon", "BallsBonusIcon", "TicketsBonusIcon")] + [huds]})

# The table's own texts, on a canvas under the in-game screens: each hole's value, the scoreboard's
# captions, the "+N" of a score and the line for a throw that rolls back or misses.
FB = P['feedback']
def label(name, text, size, color, anchor=None, offset=(0, 0), box=(160, 50), extra=None):
    comps = [{"type": "RectTransform", "anchors": [0, 0], "size": list(box)},
             {"type": "Label", "text": text, "fontSize": size, "color": color, "bold": True, "alignment": "center"}]
    if anchor is not None: comps.append({"type": "WorldLabel", "anchor": vec(*anchor), "offset": list(offset)})
    o = {"name": name, "components": comps}
    if extra: o["components"][0].update(extra)
    return o
values = []
for i, h in enumerate(holes):
    xs = h.get('slot', [h['x']])
    # Above a round hole (the top row), at both ends of a slot.
    spots = [(xs[0], h['z'] - h['r'] - 0.065)] if 'slot' not in h else [(-0.205, h['z']), (0.205, h['z'])]
    for side, (x, z) in enumerate(spots):
        values.append(label("Value%d_%d" % (i, side), str(h['points']), FB['valueFontSize'], FB['valueColor'],
                            plate_pt(x, 0.01, z)))
sbp = SB['position']
# Above the score its caption; the multiplier's and the balls' captions beside their digits, outwards.
side = 2.5 * dw + gap + dw / 2
captions = [label("Caption" + n, t, FB['captionFontSize'], FB['captionColor'], (sbp[0] + dx, sbp[1], sbp[2]), off, box=(120, 40))
            for n, t, dx, off in (("Multiplier", "MULTI x", side, (-56, 0)), ("Score", "SCORE", 0, (0, 32)),
                                  ("BallsLeft", "BALLS", -side, (50, 0)))]
popups = [label("Popup%d" % i, "", FB['popupFontSize'], FB['popupColor'], box=(200, 60)) for i in range(4)]
cue = label("Cue", "", FB['cueFontSize'], FB['cueColor'], box=(600, 60), extra={"anchors": [0.5, 0.3]})
# A newcomer's hint over the lane: the words on a dark backing, and a finger that swipes up from the
# throwing line (LaneHint moves it).
full = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
lane_hint = {"name": "LaneHint", "components": [full, {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
    {"type": "LaneHint"}], "children": [
    {"name": "Backing", "components": [{"type": "RectTransform", "anchors": [0.5, 0], "size": [420, 72], "anchoredPosition": [0, 520]},
        {"type": "Image", "color": "#000000a0", "sprite": "UI/Classic/Textures/button", "sliced": True, "border": [26, 26, 26, 26],
         "raycastTarget": False}],
     "children": [{"name": "Text", "components": [full, {"type": "Label", "text": "Swipe up to throw", "fontSize": FB['hintFontSize'],
        "color": "#ffffffff", "bold": True, "alignment": "center"}]}]},
    {"name": "Finger", "components": [{"type": "RectTransform", "anchors": [0.5, 0], "pivot": [0.35, 0.9], "size": [110, 150],
        "anchoredPosition": [0, 150]},
        {"type": "Image", "color": "#ffffffff", "sprite": "UI/Classic/Textures/hint_finger", "raycastTarget": False}]}]}
objs.append({"name": "TableCanvas", "components": [{"type": "Canvas", "referenceResolution": [640, 960], "sortingOrder": 5},
    {"type": "ThrowFeedback", "hintStrongPower": FB['hintStrongPower'], "laneSlope": r6(math.tan(th))}],
    "children": [{"name": "HoleValues", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}], "children": values},
                 {"name": "Captions", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}], "children": captions},
                 {"name": "Popups", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}], "children": popups},
                 cue, lane_hint]})
objs.append({"name": "ThrowHint", "children": [{"name": "Dot%d" % i, "components": [{"type": "SpriteRenderer",
    "texture": "Sprites/Particles/star", "size": [0.075, 0.075], "billboard": True, "visible": False}]} for i in range(10)]})

json.dump({"objects": objs}, open(os.path.join(ASSETS, 'scenes', 'Game.json'), 'w'), indent=1)

ball = {"name": "Ball", "tag": "Ball", "components": [
    {"type": "SphereCollider", "radius": R, "material": {"friction": P['ballFriction'], "bounciness": P['ballBounce'], "rollingFriction": 0}},
    {"type": "Rigidbody", "mass": P['ballMass'], "drag": P['ballDrag'], "angularDrag": 0.05, "freezeRotation": True,
     "continuousCollision": True, "sleepThreshold": 0.05},
    {"type": "AudioSource"}, {"type": "AudioSource"},
    {"type": "Ball", "spinFactor": P['spinFactor'],
     "launchClip": "Audio/Ball/launchClip", "rollClip": "Audio/Ball/rollClip", "rollBackboardClip": "Audio/Ball/rollBackboardClip",
     "holeClip": "Audio/Ball/holeClip", "ballClackClip": "Audio/Ball/ballClackClip", "alleyBankClip": "Audio/Ball/alleyBankClip",
     "hitRubberClip": "Audio/Ball/hitRubberClip", "hitBackingClip": "Audio/Ball/hitBackingClip", "hitGuardClip": "Audio/Ball/hitGuardClip",
     "fireLaunchClip": "Audio/Ball/fireLaunchClip",
     "alleyBankVolumeFactor": 0.25, "hitRubberVolumeFactor": 0.3, "hitBackingVolumeFactor": 0.3, "hitGuardVolumeFactor": 0.25}],
    "children": [
        {"name": "ball_generic", "components": [{"type": "MeshFilter", "shape": "sphere", "radius": R}, {"type": "MeshRenderer", "material": "Materials/Ball"}]},
        {"name": "TrailRenderer", "components": [dict({"type": "TrailRenderer", "enabled": False}, **P['effects']['trail'])]},
        {"name": "SaturnRing", "children": [{"name": "saturn_ring", "components": [
            {"type": "MeshFilter", "shape": "tube", "inner": 0.05, "outer": 0.065, "height": 0.004},
            {"type": "MeshRenderer", "material": "Materials/Rim", "visible": False}]}]},
        {"name": "Fire", "rotation": [-90, 0, 0], "components": [dict({"type": "ParticleSystem", "playOnAwake": False}, **P['effects']['fire'])]},
        {"name": "BlueFire", "rotation": [-90, 0, 0], "components": [dict({"type": "ParticleSystem", "playOnAwake": False}, **P['effects']['blueFire'])]}]}
json.dump(ball, open(os.path.join(ASSETS, 'Balls', 'Ball.json'), 'w'), indent=1)
shadow = {"name": "Shadow", "position": [0, -1000, 0], "components": [{"type": "Shadow", "myOffset": [0, -R + 0.002, 0]},
    {"type": "SpriteRenderer", "texture": "Sprites/Shadows/ball_shadow", "size": [0.1, 0.1], "color": [0, 0, 0, 0.5]}]}
json.dump(shadow, open(os.path.join(ASSETS, 'Balls', 'Shadow.json'), 'w'), indent=1)
os.makedirs(os.path.join(ASSETS, 'Bonus'), exist_ok=True)
def face(name, texture):
    return {"name": name, "components": [{"type": "SpriteRenderer", "texture": texture, "size": [0.125, 0.125], "billboard": True}]}
icon = {"name": "BonusIcon", "components": [{"type": "BonusIcon"}, {"type": "Animation", "clips": [
    # Up and away out of the hole; its end lets the manager place the icons anew.
    {"name": "Launch", "endMessage": "LaunchComplete", "messageTarget": "BonusManager",
     "position": {"relative": True, "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.6, "value": [0, 0.6, 0.3], "ease": "easeIn"}]}},
    {"name": "ScaleUp", "scale": {"keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.6, "value": [2.2, 2.2, 2.2], "ease": "easeOut"}]}},
    {"name": "Pulse", "loop": True, "scale": {"keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.4, "value": [1.15, 1.15, 1.15], "ease": "easeInOut"},
                                                      {"time": 0.8, "value": [1, 1, 1], "ease": "easeInOut"}]}}]}],
    "children": [{"name": "bonus_icons3D", "children": [
        face("bonus_icon3D_multiplier", "Sprites/Bonus/bonus_icon_multiplier"),
        face("bonus_icon3D_balls", "Sprites/Bonus/bonus_icon_balls"),
        face("bonus_icon_3D_tickets", "Sprites/Bonus/bonus_icon_tickets")]}]}
json.dump(icon, open(os.path.join(ASSETS, 'Bonus', 'BonusIcon.json'), 'w'), indent=1)
hp = B['hudPlacement']
bonus_hud = {"name": "BonusHud", "position": vec(0, hp['y'] * k, fire_depth), "components": [
    {"type": "Animation", "clips": [{"name": "MoveUp", "endMessage": "MoveUpEnd",
        "position": {"relative": True, "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1.2, "value": vec(0, 0.12 * k, 0), "ease": "easeOut"}]}}]},
    dict({"type": "BonusHud"}, **{f: r6(x * k) for f, x in hp['x'].items()}, iPhoneXPosZ=r6(hp['iPhoneXPosZ'] * k))],
    "children": [{"name": "Text", "components": [{"type": "SpriteRenderer", "texture": "Sprites/Bonus/announcements", "frameCount": 3, "size": vec(0.5 * k, 0.5 * k)}]}]}
json.dump(bonus_hud, open(os.path.join(ASSETS, 'Bonus', 'BonusHud.json'), 'w'), indent=1)
print("lane end y %.3f ramp top y %.3f backboard %.3f..%.3f" % (ramp_y0, ramp_y1, bb_y0, bb_y1))
