#!/usr/bin/env python3
"""Executed instructions and floating-point operations of one function, from
a callgrind profile.

    callgrind_flops.py PROFILE FUNCTION

PROFILE is callgrind's output of a run with

    --toggle-collect=FUNCTION* --dump-instr=yes --dump-line=no --compress-pos=no

so that it holds, instruction by instruction, what FUNCTION executes, the
functions it calls included. FUNCTION is the name as the profile writes it,
for example "model_ode_derivatives(qel_t*)". The script maps every executed
instruction address to its instruction (objdump) and prints one line:

    calls N instructions I flops F

with I and F per call of FUNCTION (N: how often its first instruction ran).
A floating-point operation is an addition, subtraction, multiplication,
division or square root, scalar or per element of a packed instruction; a
fused multiply-add counts as two. Comparisons, minima and maxima, sign
changes and conversions are not counted.
"""

import os
import re
import subprocess
import sys

ARITHMETIC = re.compile(r'^v?(add|sub|mul|div|sqrt)(sd|ss|pd|ps)$')
FUSED = re.compile(r'^vf(n?m(add|sub)|maddsub|msubadd)(132|213|231)(sd|ss|pd|ps)$')
X87 = re.compile(r'^f(add|sub|subr|mul|div|divr|sqrt)p?$|^fi(add|sub|subr|mul|div|divr)$')
LANES = {'sd': 1, 'ss': 1, 'pd': 2, 'ps': 4}


def flops_of(mnemonic, operands):
    """Floating-point operations of one instruction."""
    width = 4 if '%zmm' in operands else 2 if '%ymm' in operands else 1
    m = ARITHMETIC.match(mnemonic)
    if m:
        lanes = LANES[m.group(2)]
        return lanes * (width if lanes > 1 else 1)
    m = FUSED.match(mnemonic)
    if m:
        lanes = LANES[m.group(4)]
        return 2 * lanes * (width if lanes > 1 else 1)
    if X87.match(mnemonic):
        return 1
    return 0


def disassemble(path):
    """{address: flops} of an object's floating-point instructions."""
    out = subprocess.run(['objdump', '-d', '--no-show-raw-insn', path], check=True,
                         capture_output=True, text=True).stdout
    table = {}
    for line in out.splitlines():
        m = re.match(r'\s*([0-9a-f]+):\s+(\S+)\s*(.*)', line)
        if not m:
            continue
        n = flops_of(m.group(2), m.group(3))
        if n:
            table[int(m.group(1), 16)] = n
    return table


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    profile, function = argv[1], argv[2]
    objects, functions = {}, {}
    current_object = current_function = None
    skip_next = False
    instructions = 0
    costs = {}  # (object, address) -> executed count
    entry = {}  # function name -> (lowest address, its count)
    with open(profile) as f:
        for line in f:
            if skip_next:
                skip_next = False
                continue
            if line.startswith('calls='):
                skip_next = True  # the call's inclusive cost follows
                continue
            m = re.match(r'(c?)(ob|fn)=\((\d+)\)(?: (.*))?$', line.rstrip('\n'))
            if m:
                table = objects if m.group(2) == 'ob' else functions
                if m.group(4) is not None:
                    table[m.group(3)] = m.group(4)
                if not m.group(1):
                    if m.group(2) == 'ob':
                        current_object = m.group(3)
                    else:
                        current_function = functions[m.group(3)]
                continue
            m = re.match(r'0x([0-9a-f]+) (\d+)$', line.rstrip('\n'))
            if m and current_object is not None:
                address, count = int(m.group(1), 16), int(m.group(2))
                instructions += count
                key = (current_object, address)
                costs[key] = costs.get(key, 0) + count
                if current_function == function:
                    low = entry.get(function)
                    if low is None or address < low[0]:
                        entry[function] = (address, count)
    if function not in entry:
        sys.stderr.write(f"callgrind_flops: {function} does not occur in {profile}\n")
        return 1
    calls = entry[function][1]
    flops = 0
    by_object = {}
    for (obj, address), count in costs.items():
        by_object.setdefault(obj, []).append((address, count))
    for obj, items in by_object.items():
        if not os.path.isfile(objects.get(obj, '')):
            continue  # code without an object file (the kernel's vDSO): no arithmetic
        table = disassemble(objects[obj])
        flops += sum(count * table.get(address, 0) for address, count in items)
    print(f"calls {calls} instructions {instructions / calls:.0f} flops {flops / calls:.0f}")
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
