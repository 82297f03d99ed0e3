"""Left and right twins in the torn block: the right-hand linkages (and the
right wheels and stabilizer links) must compute what their left-hand twins
compute, statement by statement.

    twin_linkages_test.py TORN_BLOCK_DIR

The correspondence comes from the model's own structure, never from values.
It starts at the checked divisions whose messages name the two sides of one
instance (`leftLinkage` and `rightLinkage` of a suspension or stabilizer,
`wheel_1` and `wheel_2`, `wheel_3` and `wheel_4`): two statements whose
messages read alike once the side names are exchanged are twins. From there it
follows the data flow. The operands of twins are twins, and so are the
statements that store them; statements that read twins in the same place of
the same form are twins when exactly one candidate fits. Each pair must use the
same form and component, every operand of the left statement must map to one
operand of the right one and back, and literal operands may differ only in
sign (the right linkages mirror the left ones). A few forms are spellings of
one another; they count as the same form with their operands matched (see
CROSS_FORMS and ROTATION_FORMS, checked against the description's own forms).

Where the two sides are computed differently by design, the pair is listed in
DIFFERENT with the reason, and positions that have no twin are listed in
WITHOUT_TWIN. Anything else that differs fails.
"""

import collections
import os
import random
import re
import struct
import sys
import tempfile
import unittest

TORN_BLOCK_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "."
sys.path.insert(0, TORN_BLOCK_DIR)
import torn_block  # noqa: E402

# The two sides of one instance, as the model's names give them: left first.
SIDES = {'leftLinkage': 'rightLinkage', 'wheel_1': 'wheel_2', 'wheel_3': 'wheel_4'}
SWAP = dict(SIDES)
SWAP.update({right: left for left, right in SIDES.items()})

# Forms that compute one component of s_t*t + s_x*(a x b) (t absent where
# s_t is 0), the cross product formed as one difference of two rounded
# products: whichever of them a statement uses, the bits are the same.
# form: (slot of t, s_t, s_x, slot of a, slot of b[, fixed component]).
CROSS_FORMS = {
    'cross': (None, 0, 1, 'u', 'v'),
    'lever_moment': (None, 0, 1, 'l', 'F'),
    'cross_component': (None, 0, 1, 'c', 'H'),
    'force_lever_moment': (None, 0, 1, 'f', 'r'),
    'cross_plus': ('t', 1, 1, 'u', 'v'),
    'lever_moment_plus': ('Z', 1, 1, 'r', 'H'),
    'moved_torque': ('t', 1, -1, 'f', 'r'),
    'cross_less': ('t', 1, -1, 'u', 'v'),
    'torque_less_lever_moment': ('t', 1, -1, 'r', 'H'),
    'negated_cross_less': ('t', -1, -1, 'u', 'v'),
    'negated_less_lever_moment': ('X', -1, -1, 'r', 'G'),
    'negated_less_force_lever_moment': ('t', -1, -1, 'f', 'r'),
    'cross_less_torque': ('t', -1, 1, 'u', 'v'),
    'moment_less_torque': ('t', -1, 1, 'f', 'r'),
    'lever_moment_less': ('N', -1, 1, 'd', 'P'),
    # third components, written with the first two entries of X and h
    'moment_of_force_plus': ('a', 1, 1, 'X', 'h', 3),
    'moment_of_force_less': ('a', 1, -1, 'X', 'h', 3),
    'moment_of_force_negated_less': ('a', -1, -1, 'X', 'h', 3),
    'moment_of_force_less_torque': ('a', -1, 1, 'X', 'h', 3),
}
# Rotations M v (rows) and M^T v (columns), plain or negated.
ROTATION_FORMS = {
    'rotate': ('rows', 1), 'rotate_negative': ('rows', -1), 'rotate_transposed': ('columns', 1),
    'rotate_transposed_negative': ('columns', -1), 'rotate_transposed_negative_split': ('columns', -1),
}
# Forms whose two operands may be exchanged.
COMMUTATIVE_FORMS = {'sum', 'product'}

# Left and right positions that compute their counterparts differently.
DIFFERENT = [
    ("front king pins: the rod joint's constant vector enters the angle term as sums on the left "
     "and as differences on the right; the left turns the rod-joint terms into its relative angular "
     "acceleration through three parameter axes, the right through a constant rotation",
     [(121, 1916), (124, 1919), (181, 1921), (183, 1923)]),
    ("king pins' rod direction, rod force and joint force: the left linkages divide by their "
     "rod-length parameters, the right ones by the rod length folded into a constant",
     [(1254, 649), (1255, 648), (1257, 653), (1639, 1028), (1640, 1029), (1641, 1030),
      (1651, 1040), (1652, 1041), (1690, 1079), (2592, 2869), (2593, 2870), (2594, 2871),
      (2604, 2881), (2696, 2961), (2706, 2971)]),
    ("rear king pins' first joint: the rear-right joint matrix has kingPin.motion.e3_a as its "
     "first row, the rear-left reads a matrix of its own",
     [(1261, 651), (1263, 656), (1265, 658), (1563, 952), (1637, 1026), (1638, 1027),
      (1663, 1052), (1665, 1054), (1692, 1081)]),
    ("king pins' second joint: the left linkages read its axis, vector and scalar as "
     "parameters, the right ones have them folded into constants",
     [(190, 1938), (191, 1939), (192, 1940), (200, 1948), (1285, 679), (1286, 680), (1287, 681),
      (2184, 1951), (2187, 1953)]),
    ("rear uprights' angular acceleration: the plain joint form on the left, written out with "
     "the joint's rates on the right",
     [(1296, 659), (1298, 690), (1300, 692)]),
    ("steer links' joints on the uprights: the left linkages read the lever and axis parameters "
     "(kingPin.lever, steerLink.motion.e), the right ones have them folded into constants",
     [(1454, 859), (1455, 860), (1456, 861), (1525, 914), (1534, 923), (1550, 939), (1556, 945),
      (2186, 1950), (2189, 1955), (2190, 1956), (2410, 2174), (2560, 2836), (2576, 2853),
      (2582, 2859)]),
    ("rear steer links' inner joint on the chassis, lever (-2.55, 0.33, -0.026) on the left and "
     "(-2.55, -0.33, -0.026) on the right: the left's first component multiplies the negated "
     "acceleration by 0.33",
     [(1270, 664)]),
    ("rear steer links' rod vector (0, -0.026, 0.333) on the left and (0, -0.026, -0.333) on the "
     "right: the sign decides which term of the angle's quotient is a difference",
     [(1471, 876)]),
    ("constant rotations between the uprights and the hub carriers, whose entries have mirrored "
     "signs: each sum is written with its signs applied",
     [(1431, 823), (1432, 824), (1433, 825), (1503, 847), (1504, 848), (2257, 2023), (2258, 2024),
      (2346, 2112), (2347, 2113), (2348, 2114), (2388, 2153), (2389, 2154)]),
    ("stabilizer compliance torque: it acts with opposite signs on the two links",
     [(487, 373), (2689, 2954)]),
    ("upper links: the front-left and rear-left chains reach the king pin's upper point through "
     "one more point than the right ones, the last step taken back",
     [(106, 1903), (111, 1907), (116, 1911), (1242, 638), (1247, 642), (1252, 646)]),
    ("torque chains through a different number of lever arms: the rear-left king pin's frame "
     "and the front-left upper link pass three, their right twins two",
     [(1775, 1740), (1785, 1749), (1792, 1755), (3351, 3330), (3356, 3334), (3361, 3338)]),
    ("steering rack: the left tie rod starts at the rack frame point, the right one at the rack "
     "point; the left end's load acts through the rack body, the right end's through the "
     "lever 0.79",
     [(155, 152), (168, 167), (178, 177), (3108, 3111), (3433, 3435)]),
]

# Positions without a twin.
WITHOUT_TWIN = [
    ("the chassis body: its reference points, the points both sides start from, the masses "
     "fixed to it and their loads",
     "2-9 48-49 59-61 201-274 301-308 314 320-321 324 330-331 2625-2632 2640-2641 2646-2647 "
     "3052-3068 3132-3134 3373-3375 3382-3388 3484-3490 3665-3670"),
    ("the steering: rack, column, gear and shaft, one of each",
     "125-151 153-154 161-166 171-176 2419-2427 3027-3051 3087-3096 3100-3107 3110 3113-3121 "
     "3131 3140-3147 3285-3328 3437-3446 3465-3467 3535-3546 3565-3567 3582-3654"),
    ("sums where the loads of both sides meet: the stabilizers, the suspension nodes and the "
     "chassis balances",
     "517-521 1733 1805 1808-1809 1812-1814 2431 2435 2998 3083-3086 3097-3099 3126 3135-3139 "
     "3180-3183 3284 3372 3376-3381 3395-3397 3414 3427-3428 3453-3455 3464 3480-3483 3497-3499 "
     "3516 3529-3530 3553-3555 3564 3661-3664"),
    ("front king pins' rod direction and rod-joint terms: the left divides by the sum of two "
     "parameters, the right by a parameter plus the folded rod length",
     "118-120 122-123 1913-1915 1917-1918"),
    ("rear king pins' rod-joint terms turned into the joint's contribution: through three "
     "parameter axes on the left, through the folded unit axis on the right",
     "655 657 1260 1262 1264"),
    ("king pins' second joint, its axis terms: parameters on the left, folded constants on the "
     "right",
     "189 678 689 691 1284 1295 1297 1299 1937"),
    ("steer links' axial load: the left linkages store every component of the steer link's "
     "torque and rod force that their parameter axis needs, the right ones form them inside the "
     "axial load",
     "1453 1499-1500 2384 2400"),
    ("the extra point of the front-left and rear-left upper link chains",
     "99-102 110 115 1235-1238 1246 1251"),
    ("the first lever arm of the rear-left king pin's and the front-left upper link's torque "
     "chains",
     "1774 1784 1791 3350 3355 3360"),
]
# Residual twins (left, right) and the residuals without a twin (the chassis,
# the steering and the sums of both sides).
RESIDUAL_TWINS = {3: 1, 5: 7, 4: 2, 6: 8}
RESIDUALS_WITHOUT_TWIN = {0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}


def positions(text):
    out = []
    for part in text.split():
        first, _, last = part.partition('-')
        out.extend(range(int(first), int(last or first) + 1))
    return out


def normalise(text):
    """A message without what differs between mirrored twins: temporaries'
    numbers and the constants' values and signs."""
    text = re.sub(r'temp_\d+', 'temp', text)
    return re.sub(r'(?:-\s*)*\d+\.\d+(?:E-?\d+)?', 'N', text)


def _walk_slots(form, visit):
    def walk(n):
        if n[0] == 'slot':
            visit(n)
        elif n[0] != 'num':
            for child in n[1:]:
                if isinstance(child, tuple):
                    walk(child)
    for _, tree in form.lets:
        walk(tree)
    walk(form.expr)


def slot_sizes(form):
    size = {s: 1 for s in form.slots}

    def visit(n):
        if n[2]:
            size[n[1]] = max(size[n[1]], 3 if len(n[2]) == 1 else 9)
    _walk_slots(form, visit)
    return [size[s] for s in form.slots]


def is_cyclic(form):
    found = []
    _walk_slots(form, lambda n: found.append(any(ch in 'ijk' for ch in n[2])))
    return any(found)


class Twins:
    """The left/right correspondence of a description's statements."""

    def __init__(self, desc):
        self.desc = desc
        self.stmts = {st.number: st for st in desc.positions}
        self.stmts.update({('r', st.number): st for st in desc.residuals})
        self.writer = {st.target: st.number for st in desc.positions}
        self.sizes = {name: slot_sizes(f) for name, f in desc.forms.items()}
        self.cyclic = {name: is_cyclic(f) for name, f in desc.forms.items()}
        self.readers = collections.defaultdict(set)
        for key, st in self.stmts.items():
            for vr in self.reads(st):
                self.readers[vr].add(key)
        self.l2r, self.r2l = {}, {}
        self.pairs, self.rpairs = {}, {}
        self.differing = []
        self.queue = collections.deque()

    # ---- operands
    def operands(self, st):
        """Slot by slot, as lists of entries ('z', vr), ('-z', vr), ('num', text), ('msg', id)."""
        return [self._entries(a, size) for size, a in zip(self.sizes[st.form], st.args)]

    def _entries(self, a, size):
        if a[0] == 'ref':
            return [('z', a[1] + k) for k in range(size)]
        if a[0] == 'negref':
            return [('-z', a[1])]
        if a[0] == 'vec':
            return [self._entries(e, 1)[0] for e in a[1]]
        return [a]

    def reads(self, st):
        return [e[1] for slot in self.operands(st) for e in slot if e[0] in ('z', '-z')]

    @staticmethod
    def match(slot_pairs):
        """The value-reference pairs of aligned operands, or None where they differ."""
        out = []
        for left, right in slot_pairs:
            if len(left) != len(right):
                return None
            for a, b in zip(left, right):
                if a[0] != b[0]:
                    return None
                if a[0] in ('z', '-z'):
                    out.append((a[1], b[1]))
                elif a[0] == 'num' and abs(float(a[1])) != abs(float(b[1])):
                    return None
        return out

    def terms(self, st):
        """What a cross-product or rotation statement computes, with its operands."""
        named = dict(zip(self.desc.forms[st.form].slots, self.operands(st)))
        if st.form in CROSS_FORMS:
            t, t_sign, x_sign, a, b = CROSS_FORMS[st.form][:5]
            comp = CROSS_FORMS[st.form][5] if len(CROSS_FORMS[st.form]) > 5 else st.comp
            t_entries = None
            if t is not None:
                t_entries = named[t] if len(named[t]) == 1 else [named[t][comp - 1]]
            # component i reads entries j and k of both vectors
            j, k = comp % 3 + 1, (comp + 1) % 3 + 1
            return (('cross', t_sign, x_sign), t_entries,
                    [named[a][j - 1], named[a][k - 1]], [named[b][j - 1], named[b][k - 1]])
        if st.form in ROTATION_FORMS:
            return ('rotation', st.comp) + ROTATION_FORMS[st.form], named['M'], named['v']
        return None

    def align(self, left, right):
        """The operand pairs of two statements that compute the same, or None."""
        comp = (lambda st: st.comp if self.cyclic[st.form] else None)
        if left.form == right.form and comp(left) == comp(right):
            ol, orr = self.operands(left), self.operands(right)
            straight = self.match(zip(ol, orr))
            if left.form in COMMUTATIVE_FORMS and (straight is None or not self.consistent(straight)):
                return self.match(zip(ol, orr[::-1]))
            return straight
        tl, tr = self.terms(left), self.terms(right)
        if tl is None or tr is None or tl[0][0] != tr[0][0]:
            return None
        if tl[0][0] == 'rotation':
            return self.match([(tl[1], tr[1]), (tl[2], tr[2])]) if tl[0] == tr[0] else None
        if tl[0][1] != tr[0][1]:
            return None
        # a x b = -(b x a): the sign of the cross product decides the order
        if tl[0][2] == tr[0][2]:
            pairs = [(tl[2], tr[2]), (tl[3], tr[3])]
        else:
            pairs = [(tl[2], tr[3]), (tl[3], tr[2])]
        if tl[1] is not None:
            pairs.append((tl[1], tr[1]))
        return self.match(pairs)

    def consistent(self, vr_pairs):
        return all(self.l2r.get(a, b) == b and self.r2l.get(b, a) == a for a, b in vr_pairs)

    # ---- the correspondence
    def map(self, left, right):
        if left not in self.l2r and right not in self.r2l:
            self.l2r[left] = right
            self.r2l[right] = left
            self.queue.append((left, right))

    def pair(self, kl, kr):
        if kl in self.pairs or kr in self.rpairs:
            return
        self.pairs[kl] = kr
        self.rpairs[kr] = kl
        left, right = self.stmts[kl], self.stmts[kr]
        vrs = self.align(left, right)
        if vrs is not None:
            one_to_one = (len({a for a, _ in vrs}) == len(set(vrs)) == len({b for _, b in vrs}))
            if not (one_to_one and self.consistent(vrs)):
                vrs = None
        if left.kind == 'pos':
            self.map(left.target, right.target)
        if vrs is None:
            self.differing.append((kl, kr))
            return
        for a, b in vrs:
            self.map(a, b)

    def seeds(self):
        """Statements whose division messages name the two sides of one instance."""
        texts = collections.defaultdict(list)
        for mid, text in self.desc.messages.items():
            texts[normalise(text)].append(mid)
        side = re.compile('|'.join(SWAP))
        twin_message = {}
        for mid, text in self.desc.messages.items():
            if re.search('|'.join(SIDES), text):
                other = texts.get(normalise(side.sub(lambda m: SWAP[m.group()], text)), [])
                if len(other) == 1 and other[0] != mid:
                    twin_message[mid] = other[0]
        by_messages = collections.defaultdict(list)
        for key, st in self.stmts.items():
            mids = tuple(torn_block.divisions(st))
            if mids:
                by_messages[mids].append(key)
        shape = (lambda key: (self.stmts[key].form, self.stmts[key].comp))
        out = []
        for mids, keys in by_messages.items():
            if not all(m in twin_message for m in mids):
                continue
            others = by_messages.get(tuple(twin_message[m] for m in mids), [])
            for key in keys:
                mine = [k for k in keys if shape(k) == shape(key)]
                theirs = [k for k in others if shape(k) == shape(key)]
                if len(mine) == 1 and len(theirs) == 1:
                    out.append((key, theirs[0]))
                elif len(keys) == 1 and len(others) == 1:
                    out.append((key, others[0]))
        return out

    def run(self):
        for kl, kr in self.seeds():
            self.pair(kl, kr)
        while self.queue:
            vl, vr = self.queue.popleft()
            if vl == vr:
                continue
            if vl in self.writer and vr in self.writer:
                self.pair(self.writer[vl], self.writer[vr])
            for kl in sorted(self.readers.get(vl, ()), key=str):
                if kl in self.pairs:
                    continue
                fits = []
                for kr in self.readers.get(vr, ()):
                    if kr in self.rpairs or kr == kl:
                        continue
                    vrs = self.align(self.stmts[kl], self.stmts[kr])
                    if vrs is not None and (vl, vr) in vrs and self.consistent(vrs):
                        fits.append(kr)
                if len(fits) == 1:
                    self.pair(kl, fits[0])
        return self

    def without_twin(self):
        return {k for k in self.stmts if k not in self.pairs and k not in self.rpairs}


def describe(st):
    return f"{st.kind} {st.number} {st.form}.{st.comp}"


# ---------------------------------------------------------------- the block

class TwinsOfTheBlock(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desc = torn_block.load(os.path.join(TORN_BLOCK_DIR, 'description.txt'))
        cls.twins = Twins(cls.desc).run()

    def test_every_twin_uses_the_same_form_component_and_mapped_operands(self):
        listed = {pair: reason for reason, pairs in DIFFERENT for pair in pairs}
        found = set(self.twins.differing)
        unexpected = sorted(found - set(listed), key=str)
        self.assertEqual(unexpected, [], "twins that differ: " + "; ".join(
            f"{describe(self.twins.stmts[l])} / {describe(self.twins.stmts[r])}"
            for l, r in unexpected))
        self.assertEqual(sorted(set(listed) - found, key=str), [],
                         "listed as different, but now twins alike (or no longer paired)")

    def test_positions_without_a_twin_are_the_listed_ones(self):
        listed = [p for _, text in WITHOUT_TWIN for p in positions(text)]
        self.assertEqual(len(listed), len(set(listed)), "a position listed twice")
        found = {k for k in self.twins.without_twin() if isinstance(k, int)}
        self.assertEqual(sorted(found - set(listed)), [], "positions that lost their twin")
        self.assertEqual(sorted(set(listed) - found), [], "listed positions that have a twin")

    def test_residuals_pair_left_with_right(self):
        residual_pairs = {k[1]: v[1] for k, v in self.twins.pairs.items() if not isinstance(k, int)}
        self.assertEqual(residual_pairs, RESIDUAL_TWINS)
        without = {k[1] for k in self.twins.without_twin() if not isinstance(k, int)}
        self.assertEqual(without, RESIDUALS_WITHOUT_TWIN)

    def test_the_equivalent_forms_compute_the_same_bits(self):
        """The description's own forms against what CROSS_FORMS and
        ROTATION_FORMS say they compute, at random operands."""
        rnd = random.Random(46)
        for name, entry in CROSS_FORMS.items():
            form = self.desc.forms.get(name)
            if form is None:
                continue
            t, t_sign, x_sign, a, b = entry[:5]
            comps = [entry[5]] if len(entry) > 5 else [1, 2, 3]
            for comp in comps:
                with self.subTest(form=name, comp=comp):
                    values = {s: [rnd.uniform(-2, 2) for _ in range(3)] for s in form.slots}
                    got = evaluate_form(form, comp, values)
                    j, k = comp % 3 + 1, (comp + 1) % 3 + 1
                    u, v = values[a], values[b]
                    x = u[j - 1] * v[k - 1] - u[k - 1] * v[j - 1]
                    want = x if x_sign > 0 else -x
                    if t is not None:
                        tv = values[t][0] if slot_sizes(form)[form.slots.index(t)] == 1 else values[t][comp - 1]
                        want = tv + want if t_sign > 0 else -tv + want
                    self.assertEqual(bits(got), bits(want))
        for name, (kind, sign) in ROTATION_FORMS.items():
            form = self.desc.forms.get(name)
            if form is None:
                continue
            for comp in (1, 2, 3):
                with self.subTest(form=name, comp=comp):
                    m = [rnd.uniform(-2, 2) for _ in range(9)]
                    v = [rnd.uniform(-2, 2) for _ in range(3)]
                    got = evaluate_form(form, comp, {'M': m, 'v': v})
                    row = [m[3 * (comp - 1) + c] for c in range(3)] if kind == 'rows' else \
                        [m[3 * r + comp - 1] for r in range(3)]
                    want = (row[0] * v[0] + row[1] * v[1]) + row[2] * v[2]
                    self.assertEqual(bits(got), bits(want if sign > 0 else -want))


def bits(x):
    return struct.unpack('<q', struct.pack('<d', x))[0]


def evaluate_form(form, comp, values):
    """A form's value for component comp with its slots bound to values
    (three entries per vector slot, nine per matrix slot, one per scalar)."""
    def slot(name, sel):
        vals = values[name]
        if not sel:
            return vals[0]
        idx = [int(ch) if ch in '123' else torn_block.CYCLIC[comp]['ijk'.index(ch)] for ch in sel]
        return vals[idx[0] - 1] if len(idx) == 1 else vals[3 * (idx[0] - 1) + idx[1] - 1]

    def ev(n):
        kind = n[0]
        if kind == 'slot':
            return slot(n[1], n[2])
        if kind == 'num':
            return float(n[1])
        if kind == 'neg':
            return -ev(n[1])
        a, b = ev(n[1]), ev(n[2])
        return {'+': a + b, '-': a - b, '*': a * b}[kind]
    return ev(form.expr)


# ---------------------------------------------------------------- the method

FIXTURE_FORMS = """
iter 0 z100
form sum a b : a + b
form transport_like w r : (-w.k)*r.j + w.j*r.k
form ratio a b m : div(a, b, m)
form cross_plus t u v : t + (u.j*v.k - u.k*v.j)
form moved_torque t f r : t - (f.j*r.k + r.j*(-f.k))
msg m0 "vehicle.chassis.frontSuspension.leftLinkage.rod / vehicle.chassis.frontSuspension.leftLinkage.s"
msg m1 "vehicle.chassis.frontSuspension.rightLinkage.rod / vehicle.chassis.frontSuspension.rightLinkage.s"
"""
# A left and a right linkage: a transport of a rotation rate, its first
# component divided by a length, and a torque moved by a lever.
FIXTURE = """
pos 1 z200 transport_like.1 z10 z20
pos 2 z201 transport_like.2 z10 z20
pos 3 z202 transport_like.3 z10 z20
pos 4 z203 ratio z200 z30 m0
pos 5 z204 cross_plus.1 z203 z40 z200
pos 6 z300 transport_like.1 z11 z21
pos 7 z301 transport_like.2 z11 z21
pos 8 z302 transport_like.3 z11 z21
pos 9 z303 ratio z300 z31 m1
pos 10 z304 {right_torque}
res 0 sum z204 z100
"""


def twins_of(right_torque="moved_torque.1 z303 z300 z50", replace=()):
    text = FIXTURE_FORMS + FIXTURE.format(right_torque=right_torque)
    for old, new in replace:
        text = text.replace(old, new)
    with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as f:
        f.write(text)
    try:
        return Twins(torn_block.load(f.name)).run()
    finally:
        os.remove(f.name)


class TwinMethod(unittest.TestCase):
    def test_messages_naming_both_sides_start_the_twins_and_the_data_flow_extends_them(self):
        t = twins_of()
        self.assertEqual(t.pairs, {4: 9, 1: 6, 2: 7, 3: 8, 5: 10})
        self.assertEqual(t.differing, [])
        self.assertEqual((t.l2r[41], t.l2r[42]), (51, 52))

    def test_a_right_statement_of_another_component_differs(self):
        t = twins_of(replace=[("pos 7 z301 transport_like.2", "pos 7 z301 transport_like.3")])
        self.assertIn((2, 7), t.differing)

    def test_a_right_statement_reading_the_neighbouring_entry_has_no_twin(self):
        t = twins_of(right_torque="moved_torque.1 z303 z301 z50")
        self.assertEqual(t.without_twin() & {5, 10}, {5, 10})

    def test_a_cross_product_spelled_with_the_factors_exchanged_is_the_same(self):
        # t + (u x v) and t - (v x u): the same bits.
        t = twins_of(right_torque="cross_plus.1 z303 z50 z300")
        self.assertEqual(t.differing, [])


if __name__ == '__main__':
    unittest.main()
