"""The rule that derives the torn block's Jacobian values from its
description, on small descriptions made for each case, and the figures of
the block's own values.

    jacobian_values_test.py TORN_BLOCK_DIR
"""

import os
import sys
import tempfile
import unittest
from collections import Counter

TORN_BLOCK_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "."
sys.path.insert(0, TORN_BLOCK_DIR)
import jacobian_structure  # noqa: E402
import jacobian_values  # noqa: E402
import torn_block  # noqa: E402

# Two iteration variables (z100, z101); torn assignments store z200...
FORMS = """
iter 0 z100
iter 1 z101
form sum a b : a + b
form scaled_difference a b c : a*b - c
form twice a : a*2.0 + a
form literal_chain a : (0.5*2.0)*a - (0.25 + 0.5)*a
form ratio a b m : div(a, b, m)
form through_let a b m : let q = div(a, b, m); q*3.0 + b
form branch f a b : ifeq(f, 1.0, -a, a) * b
form guarded g a : ifgt(g, 1e-12, a, 0.0)
msg m0 "a / b"
msg m1 "d1"
msg m2 "d2"
msg m3 "d3"
"""


def derive(text):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(FORMS + text)
    try:
        desc = torn_block.load(f.name)
        return jacobian_values.derive(desc)
    finally:
        os.remove(f.name)


def exprs(values):
    return [v.expr for v in values]


class DerivativeRule(unittest.TestCase):
    def test_signs_diagonal_and_operands_of_a_small_block(self):
        parts = derive("""
pos 1 z200 sum z100 z1
pos 2 z201 scaled_difference z200 z5 z101
pos 3 z202 twice z201
res 0 sum z202 z100
res 1 sum z200 z3
sign -1 z201
""")
        # L: diagonal first; row 1 (sign -1) keeps the derivative's own sign.
        # z202 = z201*2.0 + z201: the literal sum folds (-3.0 with d = +1).
        self.assertEqual(exprs(parts['L']), [('num', '1.0'), ('z', 5), ('num', '-1.0'),
                                            ('num', '-3.0'), ('num', '1.0')])
        # A12: -d * df/dx, d = -1 for row 1 (df/dz101 = -1).
        self.assertEqual(exprs(parts['A12']), [('num', '-1'), ('num', '-1')])
        # A21 and A22: minus the residuals' derivatives.
        self.assertEqual(exprs(parts['A21']), [('num', '-1'), ('num', '-1')])
        self.assertEqual(exprs(parts['A22']), [('num', '-1')])

    def test_literals_fold_in_double_and_model_values_keep_their_grouping(self):
        parts = derive("""
pos 1 z200 sum z100 z1
pos 2 z201 literal_chain z200
pos 3 z202 scaled_difference z201 z5 z200
res 0 sum z202 z100
res 1 sum z200 z101
""")
        # (0.5*2.0)*1 - (0.25 + 0.5)*1 = 1.0 - 0.75, folded and negated.
        self.assertEqual(parts['L'][1].expr, ('num', '-0.25'))
        # z202 = z201*z5 - z200: the factor z5 carried along, not folded.
        self.assertEqual(parts['L'][4].expr, ('neg', ('z', 5)))
        self.assertEqual(parts['L'][2].expr, ('num', '1'))

    def test_quotients_keep_their_denominator_or_take_the_quotient_rule(self):
        parts = derive("""
pos 1 z200 sum z100 z1
pos 2 z201 ratio z200 z7 m0
pos 3 z202 ratio z201 z30000 m0
pos 4 z203 through_let z202 z8 m0
res 0 sum z203 z100
res 1 sum z200 z101
dmsg z201 z200 m1
dmsg z202 z201 m2
dmsg z203 z202 m3
""")
        L = parts['L']
        # A parameter denominator: dN / D with the derivative's text.
        self.assertEqual(L[1].expr, ('neg', ('div', ('num', '1'), ('z', 7), 1)))
        # A variable denominator: (dN * D) / (D * D), D formed as written.
        self.assertEqual(L[3].expr, ('neg', ('div', ('z', 30000),
                                             ('*', ('z', 30000), ('z', 30000)), 2)))
        # Through a let: its derivative first, with its own text.
        self.assertEqual(L[5].lets, [('d_q', ('div', ('num', '1'), ('z', 8), 3))])
        self.assertEqual(L[5].expr, ('*', ('neg', ('local', 'd_q')), ('num', '3.0')))

    def test_conditionals_keep_both_branches_and_their_test(self):
        parts = derive("""
pos 1 z200 sum z100 z1
pos 2 z201 branch z21900 z200 z9
pos 3 z202 guarded z23000 z201
res 0 sum z202 z100
res 1 sum z200 z101
""")
        L = parts['L']
        self.assertEqual(L[1].expr, ('*', ('ifeq', ('z', 21900), ('num', '1.0'), ('num', '1'),
                                          ('num', '-1')), ('z', 9)))
        # The branch without the variable gives a zero; negated, -0.0.
        self.assertEqual(L[3].expr, ('ifgt', ('z', 23000), ('num', '1e-12'), ('num', '-1'),
                                     ('num', '-0.0')))

    def test_written_entries_replace_the_derived_ones(self):
        parts = derive("""
pos 1 z200 sum z100 z1
pos 2 z201 sum z200 z101
res 0 sum z201 z100
res 1 sum z200 z101
form written a : a * 4.0
entry A12 z201 z101 written z11
""")
        self.assertEqual(parts['A12'][1].expr, ('*', ('z', 11), ('num', '4.0')))

    def test_refuses_descriptions_the_values_cannot_follow(self):
        base = """
pos 1 z200 sum z100 z1
pos 2 z201 ratio z200 z7 m0
res 0 sum z201 z100
res 1 sum z200 z101
"""
        cases = {
            "no texts": base,
            "too few texts": base + "dmsg z201 z200\n",
            "too many texts": base + "dmsg z201 z200 m1 m2\n",
            "texts of an entry without division": base + "dmsg z201 z200 m1\ndmsg z200 z100 m1\n",
            "unknown text": base + "dmsg z201 z200 m9\n",
            "sign of no torn variable": base + "dmsg z201 z200 m1\nsign -1 z999\n",
            "entry outside the structure": base + "dmsg z201 z200 m1\nentry L z200 z201 sum z1 z2\n",
        }
        for what, text in cases.items():
            with self.subTest(what), self.assertRaises(torn_block.DescriptionError):
                derive(text)


# The model's figures: the kinds of the values of L by column range.
RANGES = [(0, 352), (353, 808), (809, 1296), (1297, 1827), (1828, 2253), (2254, 2708),
          (2709, 3211), (3212, 3669)]
KINDS = [
    dict(diag_plus=343, diag_minus=10, one=36, minus_one=239, z=134, minus_z=641, twice=33,
         product=63, sum=9, division=33, selection=15),
    dict(diag_plus=373, diag_minus=83, one=79, minus_one=181, z=233, minus_z=764, twice=28,
         product=72, sum=6, division=32, selection=15, constant=33),
    dict(diag_plus=399, diag_minus=89, one=137, minus_one=166, z=171, minus_z=585, twice=22,
         product=81, sum=15, by_literal=9, division=66, selection=10, constant=30),
    dict(diag_plus=382, diag_minus=149, one=172, minus_one=153, z=235, minus_z=663, product=81,
         sum=9, by_literal=3, division=59, constant=29),
    dict(diag_plus=351, diag_minus=75, one=72, minus_one=176, z=195, minus_z=679, twice=17,
         product=63, sum=3, by_literal=6, division=69, selection=10, constant=74),
    dict(diag_plus=359, diag_minus=96, one=110, minus_one=136, z=181, minus_z=562, twice=11,
         product=105, sum=7, division=48, selection=5, constant=17),
    dict(diag_plus=365, diag_minus=138, one=190, minus_one=124, z=241, minus_z=625, twice=11,
         product=90, sum=10, division=30, selection=5, constant=30),
    dict(diag_plus=279, diag_minus=178, diag_selection=1, one=210, minus_one=125, z=64,
         minus_z=162, product=3, sum=15, division=55, constant=5),
]


def _is_z(n):
    return n[0] == 'z'


def _is_entry(n):
    return _is_z(n) or (n[0] == 'neg' and _is_z(n[1]))


def _entry(n):
    return n if _is_z(n) else n[1]


def kind(value, diagonal):
    e = value.expr
    nodes = [n for t in [t for _, t in value.lets] + [e] for n in torn_block.walk(t)]
    if diagonal:
        if e[0] != 'num':
            return 'diag_selection'
        return 'diag_plus' if float(e[1]) > 0 else 'diag_minus'
    if any(n[0] == 'div' for n in nodes):
        return 'division'
    if any(n[0] in ('ifeq', 'ifgt') for n in nodes):
        return 'selection'
    if e[0] == 'num':
        x = float(e[1])
        return 'one' if x == 1 else 'minus_one' if x == -1 else 'constant'
    if _is_z(e):
        return 'z'
    if e[0] == 'neg' and _is_z(e[1]):
        return 'minus_z'
    core = e[1] if e[0] == 'neg' else e
    if core[0] == '+' and _is_entry(core[1]) and _is_entry(core[2]):
        return 'twice' if _entry(core[1]) == _entry(core[2]) else 'sum'
    if core[0] == '*':
        a, b = core[1], core[2]
        if (_is_entry(a) and b[0] == 'num' and abs(float(b[1])) == 2.0) or \
           (_is_entry(b) and a[0] == 'num' and abs(float(a[1])) == 2.0):
            return 'twice'
        if _is_entry(a) and _is_entry(b):
            return 'product'
    if core[0] == '/':
        return 'by_literal'
    if core[0] in '+-':
        return 'sum'
    return 'unknown'


class ModelFigures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desc = torn_block.load(os.path.join(TORN_BLOCK_DIR, "description.txt"))
        cls.structure = jacobian_structure.derive(cls.desc)
        cls.values = jacobian_values.derive(cls.desc, cls.structure)

    def test_kinds_of_the_values_by_column_range(self):
        for (first, last), expected in zip(RANGES, KINDS):
            with self.subTest(columns=(first, last)):
                counts = Counter(kind(self.values['L'][k], row == column)
                                 for k, row, column in self.structure.L.entries()
                                 if first <= column <= last)
                self.assertEqual(dict(counts), expected)

    def test_checked_divisions_and_their_texts(self):
        calls, values_with = [], Counter()
        for v in self.values['L']:
            ids = [n[3] for t in [t for _, t in v.lets] + [v.expr]
                   for n in torn_block.walk(t) if n[0] == 'div']
            calls += ids
            if ids:
                values_with[len(ids)] += 1
        self.assertEqual(len(calls), 498)
        self.assertEqual(dict(values_with), {1: 286, 2: 106})
        self.assertEqual(len({self.desc.messages[i] for i in calls}), 349)

    def test_selections_and_row_signs(self):
        selections = [k for k, v in enumerate(self.values['L'])
                      if any(n[0] in ('ifeq', 'ifgt')
                             for t in [t for _, t in v.lets] + [v.expr] for n in torn_block.walk(t))]
        self.assertEqual(len(selections), 61)
        self.assertIn(12616, selections)
        signs = Counter(self.values['L'][k].expr[1] for k, row, column in self.structure.L.entries()
                        if row == column and self.values['L'][k].expr[0] == 'num')
        self.assertEqual(signs, Counter({'1.0': 2851, '-1.0': 818}))
        # The rows of A12 carry the sign of their equation: 13 of them -1.
        negative = sorted({row for _, row, _ in self.structure.A12.entries()
                           if self.structure.statement(self.structure.A12, row).target
                           in self.desc.negative_rows})
        self.assertEqual(negative, [4, 47, 58, 718, 1326, 2007, 2241, 3100, 3101, 3116, 3118,
                                    3139, 3287])


if __name__ == "__main__":
    unittest.main()
