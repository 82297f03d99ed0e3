"""Reader of the torn multibody block's description (description.txt).

The description is the one source of block 0 of both equation systems: its
iteration variables, its 3,670 torn assignments in order, its 22 residuals,
their equation nominals and the texts of its checked divisions. This module
parses it into expression trees; generate.py turns them into C++, and the
Jacobian generators read the same trees.

Expression trees are tuples:
    ('num', text)               literal constant, digits as written
    ('z', vr)                   read of the variable vector at vr
    ('neg', a)                  exact negation
    ('+', a, b) ('-', a, b) ('*', a, b) ('/', a, b)
                                one rounded operation; '/' only by a constant
    ('div', num, den, msg_id)   checked division (qel_divide_equation)
    ('ifgt', a, b, t, e)        t when a > b (ordered), else e
    ('ifeq', a, b, t, e)        t when a == b (ordered), else e
    ('min', a, b) ('max', a, b) ('abs', a)
    ('local', name)             a value bound by 'let' (evaluated once)
A statement is (lets, expr): lets is a list of (name, tree) evaluated in
order before expr.

Besides the block itself the description holds what its Jacobian needs and
the equations cannot give: the row sign of each torn equation ('sign'), the
texts of the checked divisions in the Jacobian's entries ('dmsg') and the
entries that are written out rather than derived ('entry'); see
jacobian_values.py.
"""

import re
from dataclasses import dataclass, field

CYCLIC = {1: (1, 2, 3), 2: (2, 3, 1), 3: (3, 1, 2)}


class DescriptionError(Exception):
    pass


# ---------------------------------------------------------------- templates

_TOKEN = re.compile(r"\s*(?:(\d+\.\d*(?:[eE][-+]?\d+)?|\d+(?:[eE][-+]?\d+)?)"
                    r"|([A-Za-z_][A-Za-z_0-9]*(?:\.[A-Za-z0-9]+)?)|(.))")


def _tokens(text):
    out = []
    pos = 0
    text = text.strip()
    while pos < len(text):
        m = _TOKEN.match(text, pos)
        if not m:
            break
        pos = m.end()
        if m.group(1):
            out.append(('num', m.group(1)))
        elif m.group(2):
            out.append(('name', m.group(2)))
        elif m.group(3) and not m.group(3).isspace():
            out.append(('op', m.group(3)))
    return out


FUNCS = {'div': 3, 'ifgt': 4, 'ifeq': 4, 'min': 2, 'max': 2, 'abs': 1}


class _Parser:
    """Template grammar:
        stmt   := ('let' NAME '=' sum ';')* sum
        sum    := prod (('+' | '-') prod)*          left to right
        prod   := unary (('*' | '/') unary)*        left to right
        unary  := '-' unary | atom
        atom   := NUMBER | SLOT | SLOT.SEL | FUNC '(' sum, ... ')' | '(' sum ')'
    SEL picks a component of a vector slot (1, 2, 3 or i, j, k: the
    instance's component c and the next two, cyclically) or an element of a
    matrix slot (two of them: row, column)."""

    def __init__(self, text, form):
        self.toks = _tokens(text)
        self.i = 0
        self.form = form

    def peek(self):
        return self.toks[self.i] if self.i < len(self.toks) else (None, None)

    def take(self, kind=None, value=None):
        tok = self.peek()
        if tok[0] is None or (kind and tok[0] != kind) or (value and tok[1] != value):
            raise DescriptionError(f"form {self.form}: expected {value or kind}, found {tok[1]}")
        self.i += 1
        return tok

    def stmt(self):
        lets = []
        while self.peek() == ('name', 'let'):
            self.take()
            name = self.take('name')[1]
            self.take('op', '=')
            lets.append((name, self.sum()))
            self.take('op', ';')
        expr = self.sum()
        if self.i != len(self.toks):
            raise DescriptionError(f"form {self.form}: trailing text at {self.peek()[1]}")
        return lets, expr

    def sum(self):
        node = self.prod()
        while self.peek() in (('op', '+'), ('op', '-')):
            op = self.take()[1]
            node = (op, node, self.prod())
        return node

    def prod(self):
        node = self.unary()
        while self.peek() in (('op', '*'), ('op', '/')):
            op = self.take()[1]
            node = (op, node, self.unary())
        return node

    def unary(self):
        if self.peek() == ('op', '-'):
            self.take()
            return ('neg', self.unary())
        return self.atom()

    def atom(self):
        kind, value = self.peek()
        if kind == 'num':
            self.take()
            return ('num', value)
        if kind == 'op' and value == '(':
            self.take()
            node = self.sum()
            self.take('op', ')')
            return node
        if kind == 'name':
            self.take()
            if value in FUNCS:
                self.take('op', '(')
                args = [self.sum()]
                while self.peek() == ('op', ','):
                    self.take()
                    args.append(self.sum())
                self.take('op', ')')
                if len(args) != FUNCS[value]:
                    raise DescriptionError(f"form {self.form}: {value} takes {FUNCS[value]} arguments")
                return (value,) + tuple(args)
            if '.' in value:
                slot, sel = value.split('.')
                return ('slot', slot, sel)
            return ('slot', value, '')
        raise DescriptionError(f"form {self.form}: unexpected {value}")


# ---------------------------------------------------------------- arguments

def _parse_arg(text):
    """An instance argument: zN (a variable: scalar, or the first entry of a
    vector or matrix), a literal number, mN (a message id), or a vector
    written (a,b,c) of zN, -zN (the negated variable) and literals (nine
    entries: a matrix by rows)."""
    if text.startswith('(') and text.endswith(')'):
        return ('vec', [_parse_arg(t) for t in text[1:-1].split(',')])
    if re.fullmatch(r"z\d+", text):
        return ('ref', int(text[1:]))
    if re.fullmatch(r"-z\d+", text):
        return ('negref', int(text[2:]))
    if re.fullmatch(r"m\d+", text):
        return ('msg', int(text[1:]))
    if re.fullmatch(r"-?(\d+\.\d*|\d+)([eE][-+]?\d+)?", text):
        return ('num', text)
    raise DescriptionError(f"bad argument {text}")


def _component(arg, index, where):
    """Component `index` (1-based) of a vector argument."""
    if arg[0] == 'ref':
        return ('z', arg[1] + index - 1)
    if arg[0] == 'vec':
        if index > len(arg[1]):
            raise DescriptionError(f"{where}: vector has no component {index}")
        return _scalar(arg[1][index - 1], where)
    raise DescriptionError(f"{where}: component of a non-vector")


def _scalar(arg, where):
    if arg[0] == 'ref':
        return ('z', arg[1])
    if arg[0] == 'negref':
        return ('neg', ('z', arg[1]))
    if arg[0] == 'num':
        if arg[1].startswith('-'):
            return ('neg', ('num', arg[1][1:]))
        return ('num', arg[1])
    raise DescriptionError(f"{where}: {arg[0]} used as a number")


def _index(ch, comp, where):
    if ch in '123':
        return int(ch)
    if ch in 'ijk':
        if comp is None:
            raise DescriptionError(f"{where}: cyclic index without a component")
        return CYCLIC[comp]['ijk'.index(ch)]
    raise DescriptionError(f"{where}: bad index {ch}")


@dataclass
class Form:
    name: str
    slots: list
    lets: list
    expr: tuple
    text: str


@dataclass
class Statement:
    """One assignment (torn position), residual or nominal."""
    kind: str          # 'pos', 'res', 'nom'
    number: int        # torn position (1-based) or residual index
    target: int        # value reference written (torn positions), else -1
    form: str
    comp: int          # component c of a cyclic form, or None
    args: list
    lets: list = field(default_factory=list)
    expr: tuple = None
    line: int = 0


def _instantiate(node, bind, comp, where, msgs):
    kind = node[0]
    if kind == 'slot':
        _, slot, sel = node
        if slot not in bind:
            return ('local', slot)
        arg = bind[slot]
        if sel == '':
            if arg[0] == 'msg':
                return ('msgref', arg[1])
            return _scalar(arg, where)
        if len(sel) == 1:
            return _component(arg, _index(sel, comp, where), where)
        if len(sel) == 2:
            r = _index(sel[0], comp, where)
            c = _index(sel[1], comp, where)
            if arg[0] == 'vec' and len(arg[1]) == 9:
                return _scalar(arg[1][3 * (r - 1) + (c - 1)], where)
            if arg[0] != 'ref':
                raise DescriptionError(f"{where}: matrix slot {slot} needs a variable")
            return ('z', arg[1] + 3 * (r - 1) + (c - 1))
        raise DescriptionError(f"{where}: bad selector {sel}")
    if kind == 'num':
        return node
    if kind == 'div':
        num = _instantiate(node[1], bind, comp, where, msgs)
        den = _instantiate(node[2], bind, comp, where, msgs)
        msg = _instantiate(node[3], bind, comp, where, msgs)
        if msg[0] != 'msgref':
            raise DescriptionError(f"{where}: div needs a message argument")
        if msg[1] not in msgs:
            raise DescriptionError(f"{where}: unknown message m{msg[1]}")
        return ('div', num, den, msg[1])
    return (kind,) + tuple(_instantiate(n, bind, comp, where, msgs) for n in node[1:])


@dataclass
class Description:
    iteration: list      # [(place, vr, has_start)]
    forms: dict
    messages: dict       # id -> text
    positions: list      # Statements of the torn sequence, in order
    residuals: list
    nominals: list
    # Jacobian data (jacobian_values.py). A row is named by the torn
    # variable its assignment stores ('z', vr) or by its residual ('r', n);
    # a column by the variable's value reference.
    negative_rows: set = field(default_factory=set)          # vr of rows with sign -1
    derivative_messages: dict = field(default_factory=dict)  # (row, col) -> [message ids]
    entries: dict = field(default_factory=dict)              # (part, row, col) -> Statement


def _row_name(text, where):
    m = re.fullmatch(r"([zr])(\d+)", text)
    if not m:
        raise DescriptionError(f"{where}: a row is zN (torn variable) or rN (residual)")
    return (m.group(1), int(m.group(2)))


def _column_name(text, where):
    if not re.fullmatch(r"z\d+", text):
        raise DescriptionError(f"{where}: a column is zN")
    return int(text[1:])


def load(path):
    forms, messages = {}, {}
    iteration, raw = [], []
    negative_rows, derivative_messages, entry_lines = set(), {}, []
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    for lineno, line in enumerate(lines, 1):
        s = line.strip()
        if not s or s.startswith('#'):
            continue
        word = s.split(None, 1)[0]
        where = f"line {lineno}"
        if word == 'form':
            head, _, body = s[5:].partition(':')
            names = head.split()
            if not names or not body:
                raise DescriptionError(f"{where}: form needs a name, slots and ':' expression")
            lets, expr = _Parser(body, names[0]).stmt()
            if names[0] in forms:
                raise DescriptionError(f"{where}: form {names[0]} defined twice")
            forms[names[0]] = Form(names[0], names[1:], lets, expr, body.strip())
        elif word == 'msg':
            m = re.fullmatch(r'msg\s+m(\d+)\s+"(.*)"', s)
            if not m:
                raise DescriptionError(f"{where}: msg mN \"text\"")
            mid = int(m.group(1))
            if mid in messages:
                raise DescriptionError(f"{where}: message m{mid} defined twice")
            messages[mid] = m.group(2)
        elif word == 'iter':
            parts = s.split()
            place, vr = int(parts[1]), int(parts[2][1:])
            has_start = len(parts) > 3 and parts[3] == 'start0'
            iteration.append((place, vr, has_start))
        elif word == 'sign':
            parts = s.split()
            if len(parts) < 3 or parts[1] != '-1':
                raise DescriptionError(f"{where}: sign -1 zN...")
            for t in parts[2:]:
                vr = _column_name(t, where)
                if vr in negative_rows:
                    raise DescriptionError(f"{where}: z{vr} given the sign -1 twice")
                negative_rows.add(vr)
        elif word == 'dmsg':
            parts = s.split()
            if len(parts) < 4:
                raise DescriptionError(f"{where}: dmsg ROW COLUMN mID...")
            key = (_row_name(parts[1], where), _column_name(parts[2], where))
            if key in derivative_messages:
                raise DescriptionError(f"{where}: texts of {parts[1]} by {parts[2]} given twice")
            ids = []
            for t in parts[3:]:
                if not re.fullmatch(r"m\d+", t):
                    raise DescriptionError(f"{where}: {t} is no message id")
                ids.append(int(t[1:]))
            derivative_messages[key] = ids
        elif word == 'entry':
            parts = s.split()
            if len(parts) < 5 or parts[1] not in ('L', 'A12', 'A21', 'A22'):
                raise DescriptionError(f"{where}: entry PART ROW COLUMN FORM ARG...")
            key = (parts[1], _row_name(parts[2], where), _column_name(parts[3], where))
            name, _, comp = parts[4].partition('.')
            entry_lines.append((key, Statement('entry', 0, -1, name, int(comp) if comp else None,
                                               [_parse_arg(a) for a in parts[5:]], line=lineno)))
        elif word in ('pos', 'res', 'nom'):
            parts = s.split()
            number = int(parts[1])
            if word == 'pos':
                target = int(parts[2][1:])
                form_text, args = parts[3], parts[4:]
            else:
                target = -1
                form_text, args = parts[2], parts[3:]
            name, _, comp = form_text.partition('.')
            raw.append(Statement(word, number, target, name, int(comp) if comp else None,
                                 [_parse_arg(a) for a in args], line=lineno))
        else:
            raise DescriptionError(f"{where}: unknown entry {word}")
    positions, residuals, nominals = [], [], []
    entries = {}
    for key, st in entry_lines:
        if key in entries:
            raise DescriptionError(f"line {st.line}: entry {key} written twice")
        entries[key] = st
        raw.append(st)
    for st in raw:
        where = f"line {st.line} ({st.kind} {st.number})"
        form = forms.get(st.form)
        if form is None:
            raise DescriptionError(f"{where}: unknown form {st.form}")
        if len(form.slots) != len(st.args):
            raise DescriptionError(f"{where}: form {st.form} takes {len(form.slots)} arguments, "
                                   f"{len(st.args)} given")
        bind = dict(zip(form.slots, st.args))
        st.lets = [(n, _instantiate(t, bind, st.comp, where, messages)) for n, t in form.lets]
        st.expr = _instantiate(form.expr, bind, st.comp, where, messages)
        if st.kind != 'entry':
            {'pos': positions, 'res': residuals, 'nom': nominals}[st.kind].append(st)
    iteration.sort()
    return Description(iteration, forms, messages, positions, residuals, nominals,
                       negative_rows, derivative_messages, entries)


# ---------------------------------------------------------------- queries

def walk(node):
    yield node
    if node[0] in ('num', 'z', 'local'):
        return
    for child in node[1:]:
        if isinstance(child, tuple):
            yield from walk(child)


def statement_nodes(st):
    for _, tree in st.lets:
        yield from walk(tree)
    yield from walk(st.expr)


def reads(st):
    """Value references read by a statement, each once, in first-use order."""
    seen = []
    for node in statement_nodes(st):
        if node[0] == 'z' and node[1] not in seen:
            seen.append(node[1])
    return seen


def divisions(st):
    """Message ids of the statement's checked divisions in call order."""
    out = []

    def post(node):
        if node[0] in ('num', 'z', 'local'):
            return
        for child in node[1:]:
            if isinstance(child, tuple):
                post(child)
        if node[0] == 'div':
            out.append(node[3])
    for _, tree in st.lets:
        post(tree)
    post(st.expr)
    return out
