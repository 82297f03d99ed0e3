/* The vehicle is built mirror-symmetric: on a flat road, with every input
 * at zero, its right half must do what its left half does, mirrored. The
 * unit is run through its FMI functions, and after initialization and
 * after two seconds of standing (while it settles on its springs and
 * tyres) every left/right pair of quantities of mirror_pairs.h must
 * mirror, and every quantity that is its own mirror image (lateral
 * position, roll, yaw, the steering rack) must be zero.
 *
 * Tolerance: a pair mirrors when |right - s * left| <= 1e-6 * max(|left|,
 * |right|) + 1e-8, s being +1 or -1 by the pair's sense (a pair of the
 * rear entry map compares magnitudes); a quantity that is its own mirror
 * image must stay below 1e-8. The absolute 1e-8 is in the entry's own unit
 * (N, N m, m, rad, m/s, ...). The integrator runs at a relative tolerance
 * of 1e-10 here: at its default of 1e-6 its error control alone leaves up
 * to 3e-5 N of the standing car's loads and 1e-5 N of the rack's axial
 * force unmirrored, at 1e-10 about 1e-9 N. The faults this test was
 * written for leave 1 N to 150 N of the wheel loads unmirrored.
 *
 * The unit's own data differ from the mirror image in three places, set
 * here as the mirror image has them:
 *   - the road's waviness h = A sin(2 pi x / lx) sin(2 pi y / ly), its
 *     lateral wavelength the track width, is odd in y: the two sides of an
 *     axle never see mirrored heights; the amplitude A is set to zero;
 *   - the steering column of this left-hand-drive car stands on the
 *     driver's side (0.4 m left of the middle), with its mass and its
 *     inertia about the column's axis; both are set to zero;
 *   - the body's data give it the inertia products I_21 = I_32 = 1e-4
 *     kg m2, which a mirror-symmetric body cannot have (they turn the
 *     standing car's pitch acceleration into 3e-8 rad/s2 of roll); both
 *     are set to zero. */
#include <gtest/gtest.h>

#include <math.h>

#include <map>
#include <set>
#include <sstream>

#include "Zolmar5_model.h"
#include "cosim_harness.h"
#include "mirror_pairs.h"

namespace qel_test {
namespace {

using namespace zolmar5_mirror;

const double kRelative = 1e-6;
/* The absolute floor of a pair's comparison, and the bound of a quantity
 * that is its own mirror image, in the entry's own unit. */
const double kFloor = 1e-8;
const double kStandingTime = 2.0;

/* Independent parameters set to their mirror-image values, and the
 * integrator's tolerance; the road's amplitude first (the standing test
 * with the unit's own data sets only that). */
struct Setting {
    fmi2ValueReference vr;
    double value;
    const char* what;
};
const Setting kMirrorImage[] = {
    {5906, 0.0, "ground.height_amplitude"},
    {2149, 0.0, "steering column body mass"},
    {2147, 0.0, "steering column body inertia about its axis"},
    {456, 0.0, "vehicle.chassis.body.massProperties.body.I_21"},
    {458, 0.0, "vehicle.chassis.body.massProperties.body.I_32"},
    {5971, 1e-10, "_cs_rel_tol"},
};
/* The steering-wheel angle command and the four motor torque commands. */
const fmi2ValueReference kInputs[] = {22033, 22034, 22035, 22036, 22037};

/* The unit standing with its inputs at zero and the first `settings` of
 * kMirrorImage applied. */
UnitSpec standing_unit(size_t settings) {
    UnitSpec u;
    u.name = "Zolmar5";
    u.library = QEL_UNIT_ZOLMAR5;
    u.token = Zolmar5_guid;
    u.resources = std::string("file://") + QEL_ZOLMAR5_RESOURCES;
    u.stop = kStandingTime;
    u.step = 0.1;
    u.prepare = [settings](const UnitFunctions& f, fmi2Component c) {
        for (size_t i = 0; i < settings; ++i) {
            const Setting& s = kMirrorImage[i];
            const fmi2Status status = f.SetReal(c, &s.vr, 1, &s.value);
            if (status != fmi2OK) return status;
        }
        const double zero = 0.0;
        for (fmi2ValueReference input : kInputs) {
            const fmi2Status status = f.SetReal(c, &input, 1, &zero);
            if (status != fmi2OK) return status;
        }
        return fmi2OK;
    };
    return u;
}

const UnitSpec& mirror_unit() {
    static const UnitSpec spec = standing_unit(sizeof kMirrorImage / sizeof kMirrorImage[0]);
    return spec;
}

std::vector<Pair> all_pairs() {
    std::vector<Pair> pairs;
    for (const std::vector<Pair>& group :
         {named_pairs(), tyre_pairs(), linkage_load_pairs(), rear_linkage_pairs()}) {
        pairs.insert(pairs.end(), group.begin(), group.end());
    }
    return pairs;
}

/* Every value the checks read, after initialization and after standing. */
struct Snapshot {
    std::map<int, double> at;
    double operator[](int entry) const { return at.at(entry); }
};

struct Standing {
    bool ok = false;
    std::string failure;
    Snapshot initialized, settled;
};

bool take(CosimRun* run, const std::vector<fmi2ValueReference>& vrs, Snapshot* out) {
    std::vector<double> values;
    if (!run->read(vrs, &values)) return false;
    for (size_t i = 0; i < vrs.size(); ++i) out->at[(int)vrs[i]] = values[i];
    return true;
}

const Standing& standing() {
    static const Standing result = [] {
        Standing s;
        std::set<fmi2ValueReference> entries;
        for (const Pair& p : all_pairs()) {
            entries.insert((fmi2ValueReference)p.left);
            entries.insert((fmi2ValueReference)p.right);
        }
        for (const Zero& z : zeros()) entries.insert((fmi2ValueReference)z.entry);
        const std::vector<fmi2ValueReference> vrs(entries.begin(), entries.end());

        CosimRun run(mirror_unit());
        s.ok = run.initialize() && take(&run, vrs, &s.initialized) &&
               run.run_to(kStandingTime, nullptr) && take(&run, vrs, &s.settled);
        s.failure = run.failure();
        return s;
    }();
    return result;
}

double mirrored(const Pair& p, double left, double right) {
    switch (p.sense) {
        case Sense::kSame: return right - left;
        case Sense::kNegated: return right + left;
        case Sense::kMagnitude: return fabs(right) - fabs(left);
    }
    return NAN;
}

bool mirrors(const Pair& p, double left, double right) {
    return fabs(mirrored(p, left, right)) <= kRelative * fmax(fabs(left), fabs(right)) + kFloor;
}

/* The pairs of `pairs` that do not mirror in `snap`, one line each (the
 * first `shown` of them). */
std::string broken_pairs(const std::vector<Pair>& pairs, const Snapshot& snap, size_t* count,
                         size_t shown = 25) {
    std::ostringstream out;
    out.precision(12);
    *count = 0;
    for (const Pair& p : pairs) {
        const double l = snap[p.left], r = snap[p.right];
        if (mirrors(p, l, r)) continue;
        if (++*count <= shown) {
            out << "  " << p.what << ": left z[" << p.left << "] = " << l << ", right z["
                << p.right << "] = " << r
                << (p.sense == Sense::kNegated ? " (expected negated)" : "") << "\n";
        }
    }
    return out.str();
}

std::string nonzero(const Snapshot& snap, size_t* count) {
    std::ostringstream out;
    out.precision(12);
    *count = 0;
    for (const Zero& z : zeros()) {
        if (fabs(snap[z.entry]) <= kFloor) continue;
        ++*count;
        out << "  " << z.what << ": z[" << z.entry << "] = " << snap[z.entry] << "\n";
    }
    return out.str();
}

class Zolmar5Mirror : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(standing().ok) << standing().failure;
    }
    const Snapshot& snapshot() const {
        return GetParam() == 0 ? standing().initialized : standing().settled;
    }
    std::string when() const {
        return GetParam() == 0 ? "after initialization" : "after standing 2 s";
    }
    void expect_group_mirrors(const char* group, const std::vector<Pair>& pairs) {
        ASSERT_FALSE(pairs.empty()) << group;
        size_t count = 0;
        const std::string report = broken_pairs(pairs, snapshot(), &count);
        EXPECT_EQ(count, 0u) << count << " of " << pairs.size() << " " << group << " pairs do not mirror "
                             << when() << ":\n" << report;
    }
};

TEST_P(Zolmar5Mirror, NamedQuantitiesAndStatesMirror) {
    expect_group_mirrors("named", named_pairs());
}

TEST_P(Zolmar5Mirror, TyreLoadsSlipsAndForcesMirror) {
    expect_group_mirrors("tyre", tyre_pairs());
}

TEST_P(Zolmar5Mirror, SpringDamperStabilizerJointAndTieRodLoadsMirror) {
    expect_group_mirrors("linkage load", linkage_load_pairs());
}

TEST_P(Zolmar5Mirror, EveryRearLinkageEntryMirrorsInMagnitude) {
    expect_group_mirrors("rear linkage", rear_linkage_pairs());
}

TEST_P(Zolmar5Mirror, BodyNeitherRollsNorYawsNorMovesSideways) {
    size_t count = 0;
    const std::string report = nonzero(snapshot(), &count);
    EXPECT_EQ(count, 0u) << "quantities that are their own mirror image are not zero " << when()
                         << ":\n" << report;
}

INSTANTIATE_TEST_SUITE_P(AfterInitializationAndStanding, Zolmar5Mirror, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Initialized" : "Settled");
                         });

/* With its own data, only the road made flat, the standing car is level
 * within what its steering column's 20 g explain: the right wheels of an
 * axle carry less than 0.5 N less or more than the left ones, and the body
 * rolls less than 1e-5 rad. */
TEST(Zolmar5Standing, WithItsOwnDataItStandsLevelOnAFlatRoad) {
    const UnitSpec spec = standing_unit(1); /* the road's amplitude only */
    ASSERT_EQ(kMirrorImage[0].vr, 5906u);
    CosimRun run(spec);
    const std::vector<fmi2ValueReference> vrs = {29025, 29737, 30449, 31161, 22016};
    std::vector<double> v;
    ASSERT_TRUE(run.initialize() && run.run_to(kStandingTime, nullptr) && run.read(vrs, &v))
        << run.failure();
    EXPECT_LT(fabs(v[1] - v[0]), 0.5) << "front loads, left " << v[0] << " N, right " << v[1] << " N";
    EXPECT_LT(fabs(v[3] - v[2]), 0.5) << "rear loads, left " << v[2] << " N, right " << v[3] << " N";
    EXPECT_LT(fabs(v[4]), 1e-5) << "roll " << v[4] << " rad";
}

/* The pairing itself: every named left-hand quantity finds its twin, or is
 * listed with the reason it has none. */
TEST(Zolmar5MirrorPairs, EveryNamedLeftQuantityHasARightTwin) {
    const std::vector<std::string> unmatched = unmatched_names();
    std::ostringstream out;
    for (const std::string& name : unmatched) out << "  " << name << "\n";
    EXPECT_TRUE(unmatched.empty()) << "left-hand variables without a right twin:\n" << out.str();
    /* Front and rear: the wheel loads, longitudinal slips, slip angles and
     * lateral tyre forces (8); the lower inner joints' angles and rates,
     * the tyres' patch deflections, the hubs' angles and spin rates and
     * motor 1's and 3's loss energies, each a state with its derivative
     * (2 x 14). */
    EXPECT_EQ(named_pairs().size(), 36u);
}

}  // namespace
}  // namespace qel_test
