#!/bin/sh
# Writes the model's road, 0/flat_250.crg: a flat, straight road 250 m long
# and 8 m wide in the OpenCRG text format (LRFI), its reference line along
# the x axis from the origin, one cross section per metre and a long section
# every 2 m. Run from this folder; the output is committed beside it.
set -eu
export LC_ALL=C
out=0/flat_250.crg
{
  cat <<'HEADER'
$CT
Flat road, 250 m long and 8 m wide, straight along the x axis.
Grid: 1 m along the road, 2 m across it; all elevations zero.
$ROAD_CRG
REFERENCE_LINE_START_U   = 0.0
REFERENCE_LINE_END_U     = 250.0
REFERENCE_LINE_INCREMENT = 1.0
REFERENCE_LINE_START_X   = 0.0
REFERENCE_LINE_START_Y   = 0.0
REFERENCE_LINE_START_PHI = 0.0
REFERENCE_LINE_END_X     = 250.0
REFERENCE_LINE_END_Y     = 0.0
REFERENCE_LINE_END_PHI   = 0.0
LONG_SECTION_V_RIGHT     = -4.0
LONG_SECTION_V_LEFT      = 4.0
LONG_SECTION_V_INCREMENT = 2.0
$KD_DEFINITION
#:LRFI
D:long section 1,m
D:long section 2,m
D:long section 3,m
D:long section 4,m
D:long section 5,m
$
$$$$$$$$10$$$$$$$$20$$$$$$$$30$$$$$$$$40$$$$$$$$50$$$$$$$$60$$$$$$$$70$$$$$$$$80
HEADER
  awk 'BEGIN { for (i = 0; i <= 250; i++) printf "%10.7f%10.7f%10.7f%10.7f%10.7f\n", 0, 0, 0, 0, 0 }'
} > "$out"
