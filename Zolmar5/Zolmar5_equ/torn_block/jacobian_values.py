"""The values of the torn block's Jacobian parts, derived from description.txt.

Every entry of the four parts (jacobian_structure.py gives which there are
and in what order) is a partial derivative of the statement of its row by
the variable of its column, written out symbolically as an expression tree
of the description's own kind (torn_block.py), which generate.py turns into
straight-line code:

    L    row i, column j:  the diagonal d_i, below it -d_i * df_i/dx_j
    A12  row i, column k:  -d_i * df_i/dx_k
    A21  residual r, torn variable j:      -dres_r/dx_j
    A22  residual r, iteration variable k: -dres_r/dx_k

x_i = f_i being torn assignment i and d_i its row sign (+1, or -1 where the
description says 'sign -1'). The block being linear, A22 - A21 L^-1 A12 is
the negated Jacobian of the residuals in the iteration variables once the
torn variables are eliminated, whatever the signs.

Rule of the derivative. Term by term through the assignment as it is
written: sums and differences keep the terms that hold the variable, a
product keeps its other factor (the block is linear, so only one factor
holds it), a conditional differentiates both branches (a branch without the
variable gives the literal 0.0) and keeps its condition, and a 'let' value is
differentiated where it is defined, in the order of the lets, so that its
checked divisions come first. Products of literals, sums of literals and
factors 1 and -1 are folded; nothing else is simplified, so the operands
keep the grouping of the assignment. The derivative of a checked division
N/D (D never holds a block variable) is again a checked division: dN / D
where D reads only parameters and literals, else by the quotient rule
(dN * D) / (D * D) with the product D * D formed as written. Its text is
not that of the assignment's own division but the one the description
gives for the entry ('dmsg', in call order).

Entries the description writes out ('entry') replace the derived ones: they
are taken as they stand.
"""

from torn_block import DescriptionError, walk
import jacobian_structure

# Variable-vector entries below this index are constants and parameters.
FIRST_VARIABLE = 21921


class Value:
    """One entry: 'let' values in order, then the expression (the shape of a
    torn_block.Statement, as generate.Emitter takes it)."""

    def __init__(self, lets, expr, where):
        self.lets = lets
        self.expr = expr
        self.where = where


# ---------------------------------------------------------------- folding

def _negate_literal(text):
    return text[1:] if text.startswith('-') else '-' + text


def _literal(value):
    text = repr(float(value))
    return ('num', text)


def _is_num(node, value=None):
    return node[0] == 'num' and (value is None or float(node[1]) == value
                                 and not (value == 0 and node[1].startswith('-')))


def fold(node):
    """Literal products and sums folded, factors 1 and -1 removed, double
    negations cancelled; a negation stays outside sums (it would change the
    sign of an exact zero) and moves into literals, the first factor of a
    product and both branches of a conditional."""
    kind = node[0]
    if kind in ('num', 'z', 'local'):
        return node
    if kind == 'div':
        return ('div', fold(node[1]), fold(node[2]), node[3])
    if kind in ('ifgt', 'ifeq'):
        return (kind, node[1], node[2], fold(node[3]), fold(node[4]))
    if kind == 'neg':
        return negate(fold(node[1]))
    if kind in ('min', 'max', 'abs'):
        return node
    a, b = fold(node[1]), fold(node[2])
    if kind == '*':
        if _is_num(a) and _is_num(b):
            return _literal(float(a[1]) * float(b[1]))
        for one, other in ((a, b), (b, a)):
            if _is_num(one, 1.0):
                return other
            if _is_num(one, -1.0):
                return negate(other)
        return ('*', a, b)
    if kind in '+-' and _is_num(a) and _is_num(b):
        x, y = float(a[1]), float(b[1])
        return _literal(x + y if kind == '+' else x - y)
    return (kind, a, b)


def negate(node):
    kind = node[0]
    if kind == 'num':
        return ('num', _negate_literal(node[1]))
    if kind == 'neg':
        return node[1]
    if kind == '*':
        return ('*', negate(node[1]), node[2])
    if kind in ('ifgt', 'ifeq'):
        return (kind, node[1], node[2], negate(node[3]), negate(node[4]))
    return ('neg', node)


# ---------------------------------------------------------------- derivative

def _reads_only_parameters(node, lets):
    for n in walk(node):
        if n[0] == 'z' and n[1] >= FIRST_VARIABLE:
            return False
        if n[0] == 'local' and not _reads_only_parameters(lets[n[1]], lets):
            return False
    return True


class _Derivative:
    """d/dvar of one statement; None stands for an exact zero."""

    def __init__(self, st, var, where):
        self.var = var
        self.where = where
        self.lets = dict(st.lets)
        self.dnames = {}

    def of(self, node):
        kind = node[0]
        if kind == 'num':
            return None
        if kind == 'z':
            return ('num', '1') if node[1] == self.var else None
        if kind == 'local':
            name = self.dnames.get(node[1])
            return ('local', name) if name else None
        if kind == 'neg':
            d = self.of(node[1])
            return None if d is None else ('neg', d)
        if kind in '+-':
            a, b = self.of(node[1]), self.of(node[2])
            if a is None and b is None:
                return None
            if b is None:
                return a
            if a is None:
                return b if kind == '+' else ('neg', b)
            return (kind, a, b)
        if kind == '*':
            a, b = self.of(node[1]), self.of(node[2])
            if a is not None and b is not None:
                raise DescriptionError(f"{self.where}: a product of two factors that hold "
                                       f"z{self.var}")
            if a is not None:
                return ('*', a, self._value(node[2]))
            if b is not None:
                return ('*', self._value(node[1]), b)
            return None
        if kind == '/':
            a = self.of(node[1])
            return None if a is None else ('/', a, node[2])
        if kind == 'div':
            dn = self.of(node[1])
            if dn is None:
                return None
            den = self._value(node[2])
            if _reads_only_parameters(den, self.lets):
                return ('div', dn, den, None)
            return ('div', ('*', dn, den), ('*', den, den), None)
        if kind in ('ifgt', 'ifeq'):
            t, e = self.of(node[3]), self.of(node[4])
            if t is None and e is None:
                return None
            return (kind, self._value(node[1]), self._value(node[2]),
                    t if t is not None else ('num', '0.0'),
                    e if e is not None else ('num', '0.0'))
        if kind in ('min', 'max', 'abs'):
            if any(self.of(a) is not None for a in node[1:]):
                raise DescriptionError(f"{self.where}: z{self.var} inside {kind}")
            return None
        raise DescriptionError(f"{self.where}: cannot differentiate {kind}")

    def _value(self, node):
        """A factor carried along. A 'let' value it uses would repeat the
        assignment's own division with the assignment's text, which no entry
        does: refused."""
        for n in walk(node):
            if n[0] == 'local':
                raise DescriptionError(f"{self.where}: the derivative by z{self.var} needs "
                                       f"the value of '{n[1]}'")
        return node

    def statement(self, st):
        dlets = []
        for name, tree in st.lets:
            d = self.of(tree)
            if d is not None:
                dname = 'd_' + name
                self.dnames[name] = dname
                dlets.append((dname, d))
        return dlets, self.of(st.expr)


def _attach_messages(value, ids, where):
    """The entry's checked divisions take the given texts in call order:
    'let' values first, each in post-order."""
    queue = list(ids)

    def visit(node):
        kind = node[0]
        if kind in ('num', 'z', 'local'):
            return node
        children = tuple(visit(c) if isinstance(c, tuple) else c for c in node[1:])
        if kind == 'div':
            if node[3] is None:
                if not queue:
                    raise DescriptionError(f"{where}: fewer division texts than divisions")
                return ('div', children[0], children[1], queue.pop(0))
            return (kind,) + children
        return (kind,) + children

    lets = [(n, visit(t)) for n, t in value.lets]
    expr = visit(value.expr)
    if queue:
        raise DescriptionError(f"{where}: more division texts than divisions")
    return Value(lets, expr, value.where)


def count_divisions(value):
    return sum(1 for tree in [t for _, t in value.lets] + [value.expr]
               for n in walk(tree) if n[0] == 'div')


def _row_key(structure, part, row):
    st = structure.statement(part, row)
    return ('z', st.target) if part.name in ('L', 'A12') else ('r', st.number)


def row_sign(desc, st):
    return -1 if st.target in desc.negative_rows else 1


def _entry_value(desc, st, where):
    return Value(list(st.lets), st.expr, where)


def derive(desc, structure=None):
    """{part name: [Value in storage order]} for the four parts."""
    if structure is None:
        structure = jacobian_structure.derive(desc)
    torn = set(structure.torn)
    unknown = desc.negative_rows - torn
    if unknown:
        raise DescriptionError(f"sign -1 for z{min(unknown)}, which no torn assignment stores")
    used_messages, used_entries = set(), set()
    parts = {}
    for part in structure.parts():
        values = []
        for position, row, column in part.entries():
            st = structure.statement(part, row)
            var = structure.variable(part, column)
            key = _row_key(structure, part, row)
            where = f"{part.name}[{position}] ({key[0]}{key[1]} by z{var})"
            written = desc.entries.get((part.name, key, var))
            if written is not None:
                used_entries.add((part.name, key, var))
                values.append(_entry_value(desc, written, where))
                continue
            if part.name == 'L' and row == column:
                values.append(Value([], ('num', '-1.0' if row_sign(desc, st) < 0 else '1.0'),
                                    where))
                continue
            d = _Derivative(st, var, where)
            lets, expr = d.statement(st)
            if expr is None:
                raise DescriptionError(f"{where}: the derivative is zero")
            if part.name in ('L', 'A12') and row_sign(desc, st) < 0:
                expr = fold(expr)
            else:
                expr = fold(('neg', expr))
            value = Value([(n, fold(t)) for n, t in lets], expr, where)
            if count_divisions(value):
                ids = desc.derivative_messages.get((key, var))
                if ids is None:
                    raise DescriptionError(f"{where}: no texts for its checked divisions")
                for i in ids:
                    if i not in desc.messages:
                        raise DescriptionError(f"{where}: unknown message m{i}")
                used_messages.add((key, var))
                value = _attach_messages(value, ids, where)
            values.append(value)
        parts[part.name] = values
    stray = set(desc.derivative_messages) - used_messages
    if stray:
        (row, col) = sorted(stray)[0]
        raise DescriptionError(f"division texts for {row[0]}{row[1]} by z{col}, "
                               "an entry without checked divisions")
    stray = set(desc.entries) - used_entries
    if stray:
        raise DescriptionError(f"entry {sorted(stray)[0]} is not an entry of the structure")
    return parts
