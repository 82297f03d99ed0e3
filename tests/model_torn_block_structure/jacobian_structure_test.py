"""The occurrence rule that derives the torn block's sparse structure from its
description, on small descriptions made for each case.

    jacobian_structure_test.py TORN_BLOCK_DIR
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, sys.argv.pop(1) if len(sys.argv) > 1 else ".")
import jacobian_structure  # noqa: E402
import torn_block  # noqa: E402

# Two iteration variables (z100, z101), three torn assignments storing z200,
# z201, z202, two residuals.
FORMS = """
iter 0 z100
iter 1 z101
form sum a b : a + b
form guarded g a b : ifgt(g, 1e-12, a, b)
form twice_plus a : a*2.0 + a
form ratio a b m : div(a, b, m)
form limited a b : min(a, b) + 1.0
form through_let a b m : let q = a + 1.0; div(b, q, m)
msg m0 "a / b"
"""

BLOCK = """
pos 1 z200 sum z100 z1
pos 2 z201 guarded z2 z200 z101
pos 3 z202 twice_plus z201
res 0 sum z202 z100
res 1 ratio z200 z3 m0
"""


def derive(text):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(FORMS + text)
    try:
        return jacobian_structure.derive(torn_block.load(f.name))
    finally:
        os.remove(f.name)


class OccurrenceRule(unittest.TestCase):
    def test_parts_of_a_small_block(self):
        s = derive(BLOCK)
        # Assignment 2 reads z200 in one branch only; assignment 3 reads z201
        # twice: one entry each, below the diagonal that leads every column.
        self.assertEqual(s.L.columns, [[0, 1], [1, 2], [2]])
        self.assertEqual(s.A12.columns, [[0], [1]])
        # Residual 1 reads z200 in a numerator; nothing reads z201 from a
        # residual.
        self.assertEqual(s.A21.columns, [[1], [], [0]])
        self.assertEqual(s.A22.columns, [[0], []])
        self.assertEqual(s.L.col_ptrs, [0, 2, 4, 5])
        self.assertEqual(s.L.row_ind, [0, 1, 1, 2, 2])
        self.assertEqual(s.A21.col_ptrs, [0, 1, 1, 2])
        self.assertEqual([p.dimensions for p in s.parts()],
                         [[5, 3, 3], [2, 2, 3], [2, 3, 2], [1, 2, 2]])

    def test_entries_name_statement_and_variable_in_storage_order(self):
        s = derive(BLOCK)
        entries = [(pos, s.statement(s.L, row).target, s.variable(s.L, col))
                   for pos, row, col in s.L.entries()]
        self.assertEqual(entries, [(0, 200, 200), (1, 201, 200), (2, 201, 201),
                                   (3, 202, 201), (4, 202, 202)])
        self.assertEqual([s.variable(s.A22, c) for _, _, c in s.A22.entries()], [100])

    def test_refuses_reads_the_block_cannot_be_linear_in(self):
        cases = {
            "denominator": BLOCK.replace("res 1 ratio z200 z3 m0", "res 1 ratio z3 z200 m0"),
            "condition": BLOCK.replace("guarded z2 z200 z101", "guarded z200 z2 z101"),
            "min argument": BLOCK.replace("pos 3 z202 twice_plus z201", "pos 3 z202 limited z201 z4"),
            "denominator through a let": BLOCK.replace("res 1 ratio z200 z3 m0",
                                                       "res 1 through_let z101 z3 m0"),
        }
        for what, text in cases.items():
            with self.subTest(what), self.assertRaises(torn_block.DescriptionError):
                derive(text)

    def test_refuses_an_assignment_reading_a_later_result(self):
        with self.assertRaisesRegex(torn_block.DescriptionError, "not yet computed"):
            derive(BLOCK.replace("pos 1 z200 sum z100 z1", "pos 1 z200 sum z100 z202"))


if __name__ == "__main__":
    unittest.main()
