"""The sparse structure of the torn block's Jacobian, derived from description.txt.

The block is linear: written as equations, its torn assignments (x_i = f_i,
i = 0 .. 3669 in evaluation order) and its residuals (r = 0 .. 21) split
into four compressed-sparse-column parts,

    L    torn assignment i  x  torn variable j       (lower triangular)
    A12  torn assignment i  x  iteration variable k
    A21  residual r         x  torn variable j
    A22  residual r         x  iteration variable k

where torn variable j is what assignment j stores and iteration variable k is
place k of the block's vector x. The sparse torn solver eliminates the torn
variables through L and forms the 22 x 22 Jacobian A22 - A21 L^-1 A12.

Occurrence rule. A part has the entry (row, column) exactly when the row's
statement reads the column's variable, wherever the read stands: an operand
of its arithmetic, the numerator of a checked division, either branch of a
conditional (whichever branch the model's values select). A pair counts
once, however often the variable is read. L also has its diagonal, the
assignment's own result, although the assignment does not read it. A
dependence through another torn variable is no entry: L carries it.

The block being linear, every read of a block variable must be one that
its derivative passes through: derive() refuses a description in which a
torn or iteration variable stands in a denominator, a condition or an
argument of min, max or abs, or in which an assignment reads its own or a
later torn variable.

Storage order: columns one after another; in a column the rows ascending,
so the diagonal of L comes first. The values of each part (partial
derivatives of the same statements) are stored in exactly this order:
Part.entries() yields the positions with their row and column, and
Structure.statement() and Structure.variable() name what to differentiate
by what.
"""

from dataclasses import dataclass

from torn_block import DescriptionError, walk

PART_NAMES = ('L', 'A12', 'A21', 'A22')


@dataclass
class Part:
    """One part: the rows of each column, in storage order."""
    name: str
    n_rows: int
    columns: list

    @property
    def n_columns(self):
        return len(self.columns)

    @property
    def nnz(self):
        return sum(len(rows) for rows in self.columns)

    @property
    def dimensions(self):
        """The dimension answer: non-zeros, columns, rows."""
        return [self.nnz, self.n_columns, self.n_rows]

    @property
    def col_ptrs(self):
        ptrs = [0]
        for rows in self.columns:
            ptrs.append(ptrs[-1] + len(rows))
        return ptrs

    @property
    def row_ind(self):
        return [r for rows in self.columns for r in rows]

    def entries(self):
        """(position, row, column) of every entry, in storage order."""
        position = 0
        for column, rows in enumerate(self.columns):
            for row in rows:
                yield position, row, column
                position += 1


@dataclass
class Structure:
    L: Part
    A12: Part
    A21: Part
    A22: Part
    torn: list        # value reference of torn variable j
    iteration: list   # value reference of iteration variable k
    desc: object

    def parts(self):
        return [self.L, self.A12, self.A21, self.A22]

    def statement(self, part, row):
        """The statement of a row: torn assignment (L, A12) or residual."""
        if part.name in ('L', 'A12'):
            return self.desc.positions[row]
        return self.desc.residuals[row]

    def variable(self, part, column):
        """Value reference of a column's variable: torn (L, A21) or iteration."""
        if part.name in ('L', 'A21'):
            return self.torn[column]
        return self.iteration[column]


def _reads_through(node, lets):
    """Value references that a subtree reads, the 'let' values it uses
    included."""
    out = set()
    for n in walk(node):
        if n[0] == 'z':
            out.add(n[1])
        elif n[0] == 'local' and n[1] in lets:
            out |= _reads_through(lets[n[1]], lets)
    return out


def _nonlinear_reads(st):
    """Value references that a statement reads where the block could not be
    linear in them: denominators of checked divisions, conditions of
    conditional expressions, arguments of min, max and abs."""
    lets = dict(st.lets)
    out = set()
    for tree in [t for _, t in st.lets] + [st.expr]:
        for n in walk(tree):
            if n[0] == 'div':
                out |= _reads_through(n[2], lets)
            elif n[0] in ('ifgt', 'ifeq'):
                out |= _reads_through(n[1], lets) | _reads_through(n[2], lets)
            elif n[0] in ('min', 'max', 'abs'):
                for arg in n[1:]:
                    out |= _reads_through(arg, lets)
    return out


def _reads(st):
    """Every value reference that a statement reads, anywhere."""
    lets = dict(st.lets)
    out = set()
    for _, tree in st.lets:
        out |= _reads_through(tree, lets)
    return out | _reads_through(st.expr, lets)


def derive(desc):
    """The four parts of the block's Jacobian by the occurrence rule."""
    torn = [st.target for st in desc.positions]
    iteration = [vr for _, vr, _ in desc.iteration]
    torn_index = {vr: j for j, vr in enumerate(torn)}
    iteration_index = {vr: k for k, vr in enumerate(iteration)}
    if len(torn_index) != len(torn) or set(torn_index) & set(iteration_index):
        raise DescriptionError("a block variable is stored twice")
    n_torn, n = len(torn), len(iteration)
    if len(desc.residuals) != n or [st.number for st in desc.residuals] != list(range(n)):
        raise DescriptionError("the residuals must be 0 .. n-1, one per iteration variable")

    L = [[j] for j in range(n_torn)]
    A12 = [[] for _ in range(n)]
    A21 = [[] for _ in range(n_torn)]
    A22 = [[] for _ in range(n)]

    def reads_of_block(st, where):
        bad = _nonlinear_reads(st) & (set(torn_index) | set(iteration_index))
        if bad:
            raise DescriptionError(f"{where} reads block variable z{min(bad)} where the block "
                                   "cannot be linear in it")
        reads = _reads(st)
        return (sorted(torn_index[vr] for vr in reads if vr in torn_index),
                sorted(iteration_index[vr] for vr in reads if vr in iteration_index))

    # Rows are visited in ascending order, so every column's rows come out
    # ascending, after L's diagonal.
    for i, st in enumerate(desc.positions):
        torn_read, iteration_read = reads_of_block(st, f"torn assignment {st.number}")
        for j in torn_read:
            if j >= i:
                raise DescriptionError(f"torn assignment {st.number} reads the result of "
                                       f"assignment {j + 1}, not yet computed")
            L[j].append(i)
        for k in iteration_read:
            A12[k].append(i)
    for st in desc.residuals:
        torn_read, iteration_read = reads_of_block(st, f"residual {st.number}")
        for j in torn_read:
            A21[j].append(st.number)
        for k in iteration_read:
            A22[k].append(st.number)

    return Structure(Part('L', n_torn, L), Part('A12', n_torn, A12), Part('A21', n, A21),
                     Part('A22', n, A22), torn, iteration, desc)
