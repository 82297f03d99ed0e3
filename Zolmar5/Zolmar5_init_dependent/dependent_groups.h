/* Statement groups of dependent-parameter pieces 6 to 11, by component.
 *
 * Each group writes one run of consecutive parameters (named by its first
 * and last index) in ascending order, reading only parameters written
 * before it; the pieces call the groups in index order. A group that calls
 * compiled functions with arrays takes its records from the piece frame. */
#ifndef ZOLMAR5_DEPENDENT_GROUPS_H
#define ZOLMAR5_DEPENDENT_GROUPS_H

#include "dependent_frame.h"

namespace zolmar5 {

/* Component paths of the four suspension linkages and the two stabilizers. */
constexpr const char* kFrontLeft = "vehicle.chassis.frontSuspension.leftLinkage";
constexpr const char* kFrontRight = "vehicle.chassis.frontSuspension.rightLinkage";
constexpr const char* kRearLeft = "vehicle.chassis.rearSuspension.leftLinkage";
constexpr const char* kRearRight = "vehicle.chassis.rearSuspension.rightLinkage";

/* ---- Linkage and chassis mounts ---- */
void rear_left_steer_link_rod_11739(piece_frame* f);            /* writes 11739-11762 */
void rear_left_lower_arm_mount_vectors_11763(piece_frame* f);   /* writes 11763-11768 */
void rear_left_body_mounts_11769(piece_frame* f);               /* writes 11769-11810 */
void rear_right_lower_arm_matrices_11844(piece_frame* f);       /* writes 11844-11870 */
void rear_right_first_link_copy_11871(piece_frame* f);          /* writes 11871-11873 */
void rear_right_body_mounts_12122(piece_frame* f);              /* writes 12122-12160 */
void rear_stabilizer_first_link_copy_12161(piece_frame* f);     /* writes 12161-12163 */
void chassis_mounts_12416(piece_frame* f);                      /* writes 12416-12426 */
void chassis_motion_start_12427(piece_frame* f);                /* writes 12427-12453 */
void front_left_lower_arm_mounts_13071(piece_frame* f);         /* writes 13071-13081 */
void front_left_body_mount_directions_13082(piece_frame* f);    /* writes 13082-13099 */
void rear_left_lower_arm_mounts_13879(piece_frame* f);          /* writes 13879-13889 */
void rear_left_body_mount_directions_13890(piece_frame* f);     /* writes 13890-13898 */
void rear_left_body_mount_directions_13899(piece_frame* f);     /* writes 13899-13907 */
void front_right_lower_arm_mounts_15120(piece_frame* f);        /* writes 15120-15130 */
void rear_right_lower_arm_mounts_15892(piece_frame* f);         /* writes 15892-15902 */

/* ---- Hardpoint vectors of the right-hand linkages ---- */
void rear_right_hardpoints_11811(piece_frame* f);               /* writes 11811-11843 */
void front_right_hardpoint_vectors_13100(piece_frame* f);       /* writes 13100-13171 */
void rear_right_hardpoint_vectors_13908(piece_frame* f);        /* writes 13908-13979 */

/* ---- Lower inner joints ---- */
void front_left_lower_inner_joints_12721(piece_frame* f);       /* writes 12721-12754 */
void rear_left_lower_inner_joints_13529(piece_frame* f);        /* writes 13529-13562 */
void front_right_lower_inner_joints_15131(piece_frame* f);      /* writes 15131-15164 */
void rear_right_lower_inner_joints_15903(piece_frame* f);       /* writes 15903-15931 */

/* ---- Lower arm ---- */
void rear_right_lower_arm_stage_a_11874(piece_frame* f);        /* writes 11874-11891 */
void front_left_lower_arm_stages_bc_12755(piece_frame* f);      /* writes 12755-12840 */
void front_right_lower_arm_stage_b_13172(piece_frame* f);       /* writes 13172-13179 */
void rear_left_lower_arm_stages_bc_13563(piece_frame* f);       /* writes 13563-13648 */
void rear_right_lower_arm_stage_b_13980(piece_frame* f);        /* writes 13980-13987 */
void front_left_lower_arm_stage_d_14771(piece_frame* f);        /* writes 14771-14830 */
void front_right_lower_arm_stage_c_15087(piece_frame* f);       /* writes 15087-15116 */
void front_right_lower_arm_stage_c_15165(piece_frame* f);       /* writes 15165-15168 */
void front_right_lower_arm_stage_c_15169(piece_frame* f);       /* writes 15169-15206 */
void front_right_lower_arm_stage_d_15258(piece_frame* f);       /* writes 15258-15266 */
void rear_left_lower_arm_stage_d_15556(piece_frame* f);         /* writes 15556-15603 */
void rear_right_lower_arm_stage_c_15859(piece_frame* f);        /* writes 15859-15888 */

/* ---- Upright bodies and other statements of the lower-arm groups ---- */
void rear_right_upright_body_11892(piece_frame* f);             /* writes 11892-11907 */
void front_left_upright_bodies_12841(piece_frame* f);           /* writes 12841-12878 */
void front_right_upright_bodies_13180(piece_frame* f);          /* writes 13180-13210 */
void rear_left_upright_bodies_13649(piece_frame* f);            /* writes 13649-13686 */
void rear_right_upright_bodies_13988(piece_frame* f);           /* writes 13988-14017 */
void front_left_upright_bodies_14831(piece_frame* f);           /* writes 14831-14860 */
void front_right_spring_damper_mount_copy_15117(piece_frame* f); /* writes 15117-15119 */
void front_right_upper_arm_second_stage_15207(piece_frame* f);  /* writes 15207-15257 */
void front_right_upright_bodies_15267(piece_frame* f);          /* writes 15267-15295 */
void rear_left_upright_bodies_15604(piece_frame* f);            /* writes 15604-15633 */
void rear_right_spring_damper_mount_copy_15889(piece_frame* f); /* writes 15889-15891 */

/* ---- Upright and hub ---- */
void rear_right_upright_first_stage_11908(piece_frame* f);      /* writes 11908-11978 */
void front_left_upright_second_stage_12879(piece_frame* f);     /* writes 12879-12915 */
void front_right_upright_second_stage_13211(piece_frame* f);    /* writes 13211-13247 */
void rear_left_upright_second_stage_13687(piece_frame* f);      /* writes 13687-13723 */
void rear_right_upright_second_stage_14018(piece_frame* f);     /* writes 14018-14054 */
void front_left_upright_third_stage_14861(piece_frame* f);      /* writes 14861-14867 */
void front_right_upright_third_stage_15296(piece_frame* f);     /* writes 15296-15302 */
void rear_left_upright_third_stage_15634(piece_frame* f);       /* writes 15634-15640 */

/* ---- Upper inner joints and upper arm ---- */
void rear_right_upper_arm_copies_11979(piece_frame* f);         /* writes 11979-12008 */
void front_left_upper_arm_second_stage_12916(piece_frame* f);   /* writes 12916-12966 */
void front_left_upper_arm_directions_12967(piece_frame* f);     /* writes 12967-12972 */
void front_right_upper_arm_directions_13248(piece_frame* f);    /* writes 13248-13253 */
void rear_left_upper_arm_second_stage_13724(piece_frame* f);    /* writes 13724-13774 */
void rear_left_upper_arm_directions_13775(piece_frame* f);      /* writes 13775-13780 */
void rear_right_upper_arm_directions_14055(piece_frame* f);     /* writes 14055-14060 */
void front_left_upper_arm_third_stage_14868(piece_frame* f);    /* writes 14868-14993 */
void front_left_upper_arm_direction_copies_14994(piece_frame* f); /* writes 14994-14999 */
void front_right_upper_arm_direction_copies_15303(piece_frame* f); /* writes 15303-15308 */
void rear_left_upper_arm_third_stage_15641(piece_frame* f);     /* writes 15641-15766 */
void rear_left_upper_arm_direction_copies_15767(piece_frame* f); /* writes 15767-15772 */
/* The second stage at t from the first stage at u (front-left, rear-left,
 * and front-right among the upright bodies). */
void upper_arm_second_stage(piece_frame* f, int t, int u);

/* ---- Steering and upper joints ---- */
void rear_right_steering_first_stage_12009(piece_frame* f);     /* writes 12009-12121 */
void front_left_steering_second_stage_12973(piece_frame* f);    /* writes 12973-13070 */
void front_right_steering_second_stage_13254(piece_frame* f);   /* writes 13254-13272 */
void front_right_steering_second_stage_13273(piece_frame* f);   /* writes 13273-13379 */
void rear_left_steering_second_stage_13781(piece_frame* f);     /* writes 13781-13878 */
void rear_right_steering_second_stage_14061(piece_frame* f);    /* writes 14061-14153 */
void front_left_third_stage_15000(piece_frame* f);              /* writes 15000-15086 */
void front_right_third_stage_15309(piece_frame* f);             /* writes 15309-15392 */
void rear_left_third_stage_15773(piece_frame* f);               /* writes 15773-15858 */

/* ---- Stabilizers ---- */
void rear_stabilizer_first_stage_12164(piece_frame* f);         /* writes 12164-12233 */
void front_stabilizer_second_stage_13457(piece_frame* f);       /* writes 13457-13528 */
void rear_stabilizer_second_stage_14154(piece_frame* f);        /* writes 14154-14222 */
void front_stabilizer_third_stage_15423(piece_frame* f);        /* writes 15423-15528 */
void rear_left_inner_joint_directions_15529(piece_frame* f);    /* writes 15529-15555 */

/* ---- Steering wheel, chassis-state sensor and chassis motion ---- */
void front_steering_mounts_13380(piece_frame* f);               /* writes 13380-13456 */
void front_steering_copies_15393(piece_frame* f);               /* writes 15393-15422 */
void sensor_width_12609(piece_frame* f);                        /* writes 12609-12612 */
void sensor_direction_copy_14648(piece_frame* f);               /* writes 14648-14650 */
void chassis_motion_14527(piece_frame* f);                      /* writes 14527-14561 */
void front_left_inner_joint_directions_14756(piece_frame* f);   /* writes 14756-14770 */

/* ---- Wheel hubs, tyre load and revolute surfaces ---- */
void wheel_group_a_12241(piece_frame* f);                       /* writes 12241-12400 */
void chassis_motion_orientation_12401(piece_frame* f);          /* writes 12401-12415 */
void wheel_group_b_14223(piece_frame* f);                       /* writes 14223-14463 */
void wheel_4_group_b_14464(piece_frame* f);                     /* writes 14464-14526 */

/* ---- Chassis body mass elements ---- */
void body_mass_elements_12613(piece_frame* f);                  /* writes 12613-12720 */
void body_mass_element_copies_14651(piece_frame* f);            /* writes 14651-14755 */

}  // namespace zolmar5

#endif
