#include "model/defaultnewinputfile.h"
#include "model/calculatetotalvellisontforce.h"

#include <gtest/gtest.h>

#include <numbers>

#include "model/defaultpyparameters.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "toolkit/base/datetime.h"

namespace {

class NewProject : public ::testing::Test {
protected:
    void SetUp() override {
        LocalDateTime t;
        t.year = 2021; t.month = 9; t.day = 7; t.hour = 14; t.minute = 5; t.second = 9;
        vl::setFixedClock(t);
    }
    void TearDown() override { vl::setFixedClock(std::nullopt); }
};

TEST_F(NewProject, HoldsTheDefaultModel) {
    DEFAULTNEWINPUTFILE();

    EXPECT_EQ(PROJECTTITLE.trimmed(), "Project Name Put Here");
    EXPECT_EQ(PROJECTDESCRIPTION.trimmed(), "Notes");
    EXPECT_EQ(PROJECTDATE.trimmed(), "07 Sep 2021");
    EXPECT_EQ(PROJECTTIME.trimmed(), "14:05:09");
    EXPECT_EQ(PROJECTTITLE.view().size(), 256u);
    EXPECT_EQ(PROJECTTITLE.view().back(), ' ');

    EXPECT_EQ(NLOAD, 100); EXPECT_EQ(NSTEP, 50); EXPECT_EQ(NE, 50); EXPECT_EQ(UNITTYPE, 1);
    EXPECT_EQ(MAXDISP, 1.2); EXPECT_EQ(TOL, 1.0E-05); EXPECT_EQ(STINC, 0.1);

    ASSERT_EQ(PILESECNUM, 1);
    EXPECT_EQ(PTSECTION(1), 2);
    EXPECT_EQ(STSECTION(1), 1);
    EXPECT_EQ(P1SECTION(1), 0.6);
    EXPECT_EQ(PILEESECTION(1), 3.5E+07);
    EXPECT_NEAR(PILEIXXSECTION(1), std::numbers::pi * 0.1296 / 64, 1e-15);
    EXPECT_NEAR(PILELSSECTION(1), std::numbers::pi * 0.6, 1e-15);
    EXPECT_NEAR(PILEASSECTION(1), std::numbers::pi * 0.09, 1e-15);

    ASSERT_EQ(PILEN, 4);
    const double x[4] = {-1.8, -1.8, 1.8, 1.8}, z[4] = {-1.8, 1.8, -1.8, 1.8};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(PILEXG(i), x[i - 1], 1e-15);
        EXPECT_NEAR(PILEZG(i), z[i - 1], 1e-15);
        EXPECT_EQ(PILELG(i), 25.0);
        EXPECT_EQ(PILETYPEG(i), 1);
    }
    EXPECT_EQ(PILETOPRL, 10.0);
    // One linear segment along the whole pile, carrying the section's EI.
    EXPECT_EQ(NONLINEARPILE, 0);
    ASSERT_EQ(PILESEGNUM, 1);
    EXPECT_EQ(PILESEGLENGTH(1), 25.0);
    EXPECT_NEAR(SECTIONYIELDMOMENT(1), 3.5E+07 * std::numbers::pi * 0.1296 / 64, 1e-6);
    EXPECT_EQ(BOUNDARYOPTIONARRAY(500), 1);
    EXPECT_EQ(PILEHEADSPRINGARRAY(500), 5000.0);
    EXPECT_EQ(PILECOLOR, 10485760);
    EXPECT_EQ(PILECAPCOLOR, 12632256);

    ASSERT_EQ(LAYERNO, 2);
    EXPECT_EQ(LAYERNAME(1).trimmed(), "New First Layer - Sand");
    EXPECT_EQ(LAYERCOLOR(1), 16184544);
    EXPECT_EQ(LAYERCOLOR(2), 10283244);
    // The defaults are the rules' own numbers for the layers' strengths (what the soil layer
    // dialog stores for a layer at its defaults): k = 3.2837e-5 * 35^5.6945 below water.
    EXPECT_NEAR(PYPARA(5, 1), 20373.19, 0.01);
    double k = 0, eps50 = 0, J = 0;
    KIMODULUSSAND(PYPARA(2, 1), WATERTABLE(1), k);
    E50PYPROPCLAY(PYPARA(2, 2), eps50);
    JPYPROPCLAY(PYPARA(2, 2), J);
    EXPECT_EQ(PYPARA(5, 1), k);
    EXPECT_EQ(PYPARA(6, 1), 32.0);
    EXPECT_EQ(PYPARA(3, 2), 0.01);
    EXPECT_EQ(PYPARA(3, 2), eps50);
    EXPECT_EQ(PYPARA(4, 2), J);
    EXPECT_EQ(PYPARA(6, 2), 23.0);
    EXPECT_EQ(LAYERTYPE(2), 2);

    EXPECT_EQ(LOADNUM, 1);
    EXPECT_EQ(LOADCASENAME(50).trimmed(), "Load Case 1");
    const double resultant[6] = {1500, 0, 1000, 0, 0, 0};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(LOADRESULTANT(k), resultant[k - 1]);

    EXPECT_EQ(DEFAULTCYCLELOADING, 1);
    EXPECT_EQ(PMOPTION, 1);
    EXPECT_EQ(PMXC(500), 1.0);
    EXPECT_EQ(PYPLOTNODENUM, 1);
    EXPECT_EQ(PYPLOTNODE(1), 2);
    EXPECT_EQ(RESULTSFLAG, 0);
    EXPECT_EQ(RESULTSDISPLAY, 0);
    EXPECT_EQ(VIEW3DQUANTITY, 0);
    EXPECT_EQ(VIEW3DSTATE.options.CONTOUROPTION, 2);
    EXPECT_EQ(VIEW3DSTATE.options.DISPCOLOR3D, 16711680);
}

// What the new project holds is a new project's own; the rows above its counts and the results
// (absent with RESULTSFLAG 0) keep what they held, nothing reads them.
TEST_F(NewProject, TakesNothingOfAnEarlierProjectButKeepsWhatItDoesNotHold) {
    LAYERNO = 5;
    PYPARA(1, 5) = 99.0;
    LAYERNAME(5) = "Old fifth layer";
    PILEXBG(2) = 0.5;
    PMARRAY(3) = 0.0;
    DISTRILOADNUM = 7;
    PROJECTTITLE = "An earlier title that is long enough";
    RESULTSFLAG = 1;
    DISPUV(2, 3) = 0.25;
    PMFX(4) = 0.6;
    PMFZ(500) = 0.7;
    PILEI = 0.004;

    DEFAULTNEWINPUTFILE();

    EXPECT_EQ(LAYERNO, 2);
    EXPECT_EQ(PILEXBG(2), 0.0);
    EXPECT_EQ(PILEALPHAG(2), 0.0);
    // No distributed loads: one row at node 1; no group effects.
    EXPECT_EQ(DEFAULTDISTRIBUTEDLOAD, 1);
    EXPECT_EQ(DISTRILOADNUM, 1);
    EXPECT_EQ(DISTRILOADNODEARRAY(1), 1);
    EXPECT_EQ(DEFAULTGROUPEFFECTS, 1);
    EXPECT_EQ(RESULTSFLAG, 0);
    EXPECT_EQ(PROJECTTITLE.trimmed(), "Project Name Put Here");
    for (double pm : PMARRAY) EXPECT_EQ(pm, 1.0);  // a zero multiplier would remove the soil

    EXPECT_EQ(PYPARA(1, 5), 99.0);
    EXPECT_EQ(LAYERNAME(5).trimmed(), "Old fifth layer");
    EXPECT_EQ(DISPUV(2, 3), 0.25);
    // The group-factor page's working values are its own, not a project's.
    EXPECT_EQ(PMFX(4), 0.6);
    EXPECT_EQ(PMFZ(500), 0.7);
    // The single pile's inertia is no member of a new project.
    EXPECT_EQ(PILEI, 0.004);
}

TEST(LoadResultant, MovesCasesToTheOrigin) {
    const double fx[2] = {100, 0}, fy[2] = {0, 100}, fz[2] = {0, 0}, m0[2] = {0, 0};
    const double xc[2] = {0, 3}, zc[2] = {2, 2};
    double t[6];
    CALCULATETOTALVELLISONTFORCE(fx, fy, fz, m0, m0, m0, xc, zc, 2, t[0], t[1], t[2], t[3], t[4], t[5]);
    EXPECT_EQ(t[0], 100);
    EXPECT_EQ(t[1], 100);
    EXPECT_EQ(t[3], -200);  // MX = -FY·ZC
    EXPECT_EQ(t[4], 200);   // MY = FX·ZC
    EXPECT_EQ(t[5], 300);   // MZ = FY·XC
    CALCULATETOTALVELLISONTFORCE(fx, fy, fz, m0, m0, m0, xc, zc, 0, t[0], t[1], t[2], t[3], t[4], t[5]);
    for (double v : t) EXPECT_EQ(v, 0);
}

// Each case's own moments, plus r × F of its force at (XC, 0, ZC): (-ZC·FY, ZC·FX - XC·FZ, XC·FY).
TEST(LoadResultant, MomentsOfEveryForceComponent) {
    struct Case {
        const char* what;
        double fx, fy, fz, mx, my, mz, xc, zc;
        double want[6];
    };
    const Case cases[] = {
        {"own values at the origin", 1, 2, 3, 4, 5, 6, 0, 0, {1, 2, 3, 4, 5, 6}},
        {"FY at x", 0, 100, 0, 0, 0, 0, 2, 0, {0, 100, 0, 0, 0, 200}},
        {"FY at z", 0, 100, 0, 0, 0, 0, 0, 2, {0, 100, 0, -200, 0, 0}},
        {"FX at z", 10, 0, 0, 0, 0, 0, 0, 3, {10, 0, 0, 0, 30, 0}},
        {"FZ at x", 0, 0, 10, 0, 0, 0, 3, 0, {0, 0, 10, 0, -30, 0}},
        {"all at once", 10, -50, 20, 7, 8, 9, 1.5, -2, {10, -50, 20, 7 - 100, 8 - 30 - 20, 9 - 75}},
    };
    for (const Case& c : cases) {
        double t[6];
        CALCULATETOTALVELLISONTFORCE(&c.fx, &c.fy, &c.fz, &c.mx, &c.my, &c.mz, &c.xc, &c.zc, 1, t[0], t[1], t[2],
                                     t[3], t[4], t[5]);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(t[i], c.want[i]) << c.what << " component " << i + 1;
    }
    // Equal and opposite forces at different points leave a pure moment.
    const double fz[2] = {10, -10}, zero[2] = {0, 0}, xc[2] = {1, 4};
    double t[6];
    CALCULATETOTALVELLISONTFORCE(zero, zero, fz, zero, zero, zero, xc, zero, 2, t[0], t[1], t[2], t[3], t[4], t[5]);
    EXPECT_EQ(t[2], 0.0);
    EXPECT_EQ(t[4], 30.0);
}

// Each case's own moment joins the running total before the moment of its force does, so the
// totals round alike wherever they are formed: 1e16 + 1 + 1 stays 1e16 in doubles.
TEST(LoadResultant, AddsOwnMomentThenForceMoment) {
    const double f[2] = {0, -1}, m[2] = {1e16, 1}, one[2] = {1, 1}, zero[2] = {0, 0};
    double t[6];
    CALCULATETOTALVELLISONTFORCE(zero, f, zero, m, zero, zero, zero, one, 2, t[0], t[1], t[2], t[3], t[4], t[5]);
    EXPECT_EQ(t[3], 1e16);  // (1e16 + 1) + 1
}

// The model's cases are summed only as far as its table holds them: a case count beyond the
// table (or below zero) reads no case outside it.
TEST(LoadResultant, TheModelsCasesWithinItsTable) {
    for (int c = 1; c <= MAXLOADCASES; ++c) {
        FX(c) = 1.0;
        FY(c) = FZ(c) = MX(c) = MY(c) = MZ(c) = XCOORD(c) = ZCOORD(c) = 0.0;
    }
    LOADNUM = MAXLOADCASES + 10;
    updateLoadResultant();
    EXPECT_EQ(LOADRESULTANT(1), MAXLOADCASES);
    LOADNUM = -3;
    updateLoadResultant();
    EXPECT_EQ(LOADRESULTANT(1), 0.0);
    LOADNUM = 0;
}

TEST(ModelArrays, BatterAngle) {
    EXPECT_NEAR(batterAngle(0.5), -26.565051177, 1e-8);
    EXPECT_NEAR(batterAngle(-0.5), 26.565051177, 1e-8);
}

#ifdef VL_BOUNDS_CHECK
TEST(ModelArraysDeathTest, IndexPastCapacityIsCaught) {
    volatile int i = MAXPILES + 1;
    EXPECT_DEATH(PILEXG(i) = 1.0, "index 501 outside 1..500");
    volatile int j = 0;
    EXPECT_DEATH(PYPARA(1, j) = 1.0, "index 0 outside 1..50");
}
#endif

}  // namespace
