#include "taxyear/taxyear2014.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"
#include "taxyear/taxtable.h"

using namespace gravon;

namespace {

const TaxYear& year = TaxYear2014();

// The shares the calculators multiply by are the table's percents / 100, and they are
// the very doubles the written-out shares are, so no figure moves by a bit.
static_assert(TaxYear2014().carBenefitShare(false) == 0.035);
static_assert(TaxYear2014().carBenefitShare(true) == 0.0325);
static_assert(TaxYear2014().retirementAnnuity.incomePercent / 100 == 0.15);
static_assert(TaxYear2014().days() * 100.0 == 36500);

}  // namespace

TEST(TaxYear2014, RunsFromTheFirstOfMarchToTheLastOfFebruary) {
    EXPECT_EQ(year.firstDay, DaySerial(2013, 3, 1));
    EXPECT_EQ(year.lastDay, DaySerial(2014, 2, 28));
    EXPECT_EQ(year.days(), 365);
    EXPECT_EQ(kTaxYearStart, year.firstDay);
    EXPECT_EQ(kTaxYearEnd, year.lastDay);
}

TEST(TaxYear2014, TextsNameItsDays) {
    EXPECT_EQ(year.texts.name, "2013/14");
    EXPECT_EQ(year.texts.firstDay, FormatDate(year.firstDay));
    EXPECT_EQ(year.texts.lastDay, FormatDate(year.lastDay));
    EXPECT_EQ(year.texts.footEnglish, "Tax year 1 March 2013 to 28 February 2014");
    EXPECT_EQ(year.texts.footAfrikaans, "Belastingjaar 1 Maart 2013 tot 28 Februarie 2014");
}

TEST(TaxYear2014, RebateByAge) {
    const struct {
        int age;
        double rebate;
    } cases[] = {{0, 12080}, {64, 12080}, {65, 18830}, {74, 18830}, {75, 21080}, {120, 21080}};
    for (const auto& c : cases) {
        EXPECT_EQ(year.rebateFor(c.age), c.rebate) << c.age;
        EXPECT_EQ(year.isSenior(c.age), c.age >= 65) << c.age;
    }
}

TEST(TaxYear2014, MedicalCreditForTheFirstMembersAndTheFurtherOnes) {
    const double month = year.medicalCredits.firstMemberCount;
    const struct {
        double members, firstCount, credit;
    } cases[] = {
        {0, month, 0},           {1, month, 242},         {2, month, 484},
        {3, month, 646},         {10, month, 1780},       {24, 12 * month, 5808},
        {25, 12 * month, 5970},  {36, 12 * month, 7752},
    };
    for (const auto& c : cases) EXPECT_EQ(year.medicalCreditFor(c.members, c.firstCount), c.credit) << c.members;
}

// Each row's fixed tax is the tax of the row below at its ceiling, to the rand the
// published table rounds to, and the rows join without a gap.
TEST(TaxYear2014, TaxTableRowsJoin) {
    const auto& rows = year.taxTable;
    EXPECT_EQ(rows.front().floor, 0);
    EXPECT_EQ(rows.front().baseTax, 0);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const TaxTableRow& below = rows[i - 1];
        EXPECT_EQ(rows[i].floor, below.ceiling);
        EXPECT_GT(rows[i].rate, below.rate);
        EXPECT_NEAR(rows[i].baseTax, below.baseTax + (below.ceiling - below.floor) * below.rate / 100, 1);
        EXPECT_EQ(LookupTaxBracket(rows[i].floor, year).baseTax, below.baseTax);
        EXPECT_EQ(LookupTaxBracket(rows[i].floor + 0.01, year).baseTax, rows[i].baseTax);
    }
}

TEST(TaxYear2014, VehicleCostScaleBandsRise) {
    const auto& scale = year.vehicleCostScale;
    for (std::size_t i = 0; i < scale.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scale[i].band, static_cast<int>(i) + 1);
        if (i == 0) continue;
        EXPECT_GT(scale[i].upTo, scale[i - 1].upTo);
        EXPECT_GE(scale[i].fixedCost, scale[i - 1].fixedCost);
        EXPECT_GE(scale[i].fuelRate, scale[i - 1].fuelRate);
        EXPECT_GE(scale[i].maintenanceRate, scale[i - 1].maintenanceRate);
    }
    EXPECT_TRUE(std::isinf(scale.back().upTo));
}

// A new installation's settings start from the year's payroll figures: the settings
// script's one row holds the table's UIF rates and ceiling, skills levy and shares.
TEST(TaxYear2014, NewSettingsStartFromTheYearsFigures) {
    std::ifstream file(std::string(GRAVON_DATA_DIR) + "/sql/settings.sql");
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    const std::string script = text.str();
    const auto at = script.find("VALUES (");
    ASSERT_NE(at, std::string::npos);
    const auto end = script.find(')', at);
    std::vector<double> values;
    std::stringstream row(script.substr(at + 8, end - at - 8));
    for (std::string field; std::getline(row, field, ',');) values.push_back(ReadNumber(field));
    ASSERT_EQ(values.size(), 11u);
    // PensionCont, EmployerPenCont, EmployeeUIF, EmployerUIF, SkillLevy, ProvCont,
    // EmployerProvCont, UIFLimit, TAIncRate8020, CompCarFBRate8020, CompCarMPYesNo
    EXPECT_EQ(values[2], year.levies.employeeUIF);
    EXPECT_EQ(values[3], year.levies.employerUIF);
    EXPECT_EQ(values[4], year.levies.skillsLevy);
    EXPECT_EQ(values[7], year.levies.uifMonthlyCeiling);
    EXPECT_EQ(values[8], year.inclusion.usual);
    EXPECT_EQ(values[9], year.inclusion.usual);
}
