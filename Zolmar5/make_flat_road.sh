#!/bin/sh
# Writes the model's road, resources/0/flat_250.crg beside this script
# (or the file named as the first argument): a flat, straight road 250 m
# long and 8 m wide in the OpenCRG text format (LRFI), one cross section
# per metre and a long section every 2 m. Every block is closed by a line
# "$", so that any OpenCRG reader finds the whole header. The modifier
# block places the road deliberately: its reference line starts at
# x = y = z = 0 heading along the x axis, and the road spans v (and y) from
# -4 m on the right to 4 m on the left. Without that block a reader would
# apply the default modifiers, which put the start of the right edge, not
# of the reference line, at the origin.
# The road file is committed. The script stays outside the resources
# folder, which the unit's archive carries whole: it holds what the unit
# reads and nothing else.
set -eu
export LC_ALL=C
out=${1:-$(dirname "$0")/resources/0/flat_250.crg}
{
  cat <<'HEADER'
$CT
Flat road, 250 m long and 8 m wide, straight along the x axis.
Grid: 1 m along the road, 2 m across it; all elevations zero.
Placed by its modifiers: reference line from (0, 0, 0) to (250, 0, 0),
right edge at y = -4, left edge at y = 4.
$
$ROAD_CRG
REFERENCE_LINE_START_U   = 0.0
REFERENCE_LINE_END_U     = 250.0
REFERENCE_LINE_INCREMENT = 1.0
REFERENCE_LINE_START_X   = 0.0
REFERENCE_LINE_START_Y   = 0.0
REFERENCE_LINE_START_Z   = 0.0
REFERENCE_LINE_START_PHI = 0.0
REFERENCE_LINE_END_X     = 250.0
REFERENCE_LINE_END_Y     = 0.0
REFERENCE_LINE_END_PHI   = 0.0
LONG_SECTION_V_RIGHT     = -4.0
LONG_SECTION_V_LEFT      = 4.0
$
$ROAD_CRG_MODS
REFPOINT_U_FRACTION      = 0.0     ! the start of the road
REFPOINT_V_FRACTION      = 0.5     ! v = 0: on the reference line
REFPOINT_X               = 0.0
REFPOINT_Y               = 0.0
REFPOINT_Z               = 0.0
REFPOINT_PHI             = 0.0
$
$KD_DEFINITION
#:LRFI
D:long section at v = -4.000,m
D:long section at v = -2.000,m
D:long section at v =  0.000,m
D:long section at v =  2.000,m
D:long section at v =  4.000,m
$
$$$$$$$$10$$$$$$$$20$$$$$$$$30$$$$$$$$40$$$$$$$$50$$$$$$$$60$$$$$$$$70$$$$$$$$80
HEADER
  awk 'BEGIN { for (i = 0; i <= 250; i++) printf "%10.7f%10.7f%10.7f%10.7f%10.7f\n", 0, 0, 0, 0, 0 }'
} > "$out"
