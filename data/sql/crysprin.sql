-- The print database: one table per printout, each holding the single row that every
-- print overwrites (tables of many rows are emptied and refilled by their writer). Text
-- fields start empty, numbers at 0.

-- The version of these tables, kept in the file. Raise it with every change of a table: a
-- program then finds a user's copy older than the installed print database and replaces
-- it (it holds only the last printouts).
PRAGMA user_version = 1;

-- The salary package printout of the net-to-gross and gross-to-net windows.
CREATE TABLE "SalPackage" (
    "MonAnn" TEXT DEFAULT '',
    "TPName" TEXT DEFAULT '',
    "TPAge" REAL DEFAULT 0,
    "MonAnnSal" TEXT DEFAULT '',
    "NetMonSal" REAL DEFAULT 0,
    "CostToComp" REAL DEFAULT 0,
    "CompCar" REAL DEFAULT 0,
    "CompCarCC" REAL DEFAULT 0,
    "TravAll" REAL DEFAULT 0,
    "TravAllCC" REAL DEFAULT 0,
    "MedAidCont" REAL DEFAULT 0,
    "MedAidContCC" REAL DEFAULT 0,
    "PMems" REAL DEFAULT 0,
    "AddBens" REAL DEFAULT 0,
    "TaxFreeMedPrint" REAL DEFAULT 0,
    "OtherTaxFB" REAL DEFAULT 0,
    "OtherTaxFBCC" REAL DEFAULT 0,
    "PenDeduct" REAL DEFAULT 0,
    "PenDeductCC" REAL DEFAULT 0,
    "ProvDeduct" REAL DEFAULT 0,
    "ProvDeductCC" REAL DEFAULT 0,
    "RADirective" TEXT DEFAULT '',
    "RADeduct" REAL DEFAULT 0,
    "MedDeduct" REAL DEFAULT 0,
    "UIFCont" REAL DEFAULT 0,
    "UIFContCC" REAL DEFAULT 0,
    "SkillLevy" REAL DEFAULT 0,
    "TaxDue" REAL DEFAULT 0,
    "TaxCredit" REAL DEFAULT 0,
    "TaxDeduct" REAL DEFAULT 0,
    "PrinMembers" TEXT DEFAULT '',
    "BenMembers" TEXT DEFAULT '',
    "OEXPTXT" TEXT DEFAULT '',
    "ODedTxt0" TEXT DEFAULT '',
    "ODedR0" TEXT DEFAULT '',
    "ODedNum0" REAL DEFAULT 0,
    "ODedNumCC0" REAL DEFAULT 0,
    "ODedTxt1" TEXT DEFAULT '',
    "ODedR1" TEXT DEFAULT '',
    "ODedNum1" REAL DEFAULT 0,
    "ODedNumCC1" REAL DEFAULT 0,
    "ODedTxt2" TEXT DEFAULT '',
    "ODedR2" TEXT DEFAULT '',
    "ODedNum2" REAL DEFAULT 0,
    "ODedNumCC2" REAL DEFAULT 0,
    "ODedTxt3" TEXT DEFAULT '',
    "ODedR3" TEXT DEFAULT '',
    "ODedNum3" REAL DEFAULT 0,
    "ODedNumCC3" REAL DEFAULT 0,
    "GSal" REAL DEFAULT 0,
    "TotCostComp" REAL DEFAULT 0,
    "PlusCompCar1" TEXT DEFAULT '',
    "PlusCompCar2" TEXT DEFAULT ''
);
INSERT INTO "SalPackage" DEFAULT VALUES;

-- The travel allowance printout: one row, overwritten field by field at every print.
-- The actual-cost fields (mta08 to mta13, totcost, pu) and the deemed-cost fields (mta03,
-- mta14, cv, fce, fc, mc, tatc, FCDet, MCDet, DateStart, DateEnd) keep the values of the
-- last print of their method.
CREATE TABLE "traveldeduction" (
    "TPName" TEXT DEFAULT '',
    "CARNO" INTEGER DEFAULT 1,
    "mta01" TEXT DEFAULT '',
    "mta03" REAL DEFAULT 0,
    "mta04" REAL DEFAULT 0,
    "mta05" REAL DEFAULT 0,
    "mta06" REAL DEFAULT 0,
    "mta07" REAL DEFAULT 0,
    "mta08" REAL DEFAULT 0,
    "mta09" REAL DEFAULT 0,
    "mta10" REAL DEFAULT 0,
    "mta11" REAL DEFAULT 0,
    "mta12" REAL DEFAULT 0,
    "mta13" REAL DEFAULT 0,
    "mta14" REAL DEFAULT 0,
    "tadeduction" REAL DEFAULT 0,
    "MTD" REAL DEFAULT 0,
    "MBD" REAL DEFAULT 0,
    "mpd" REAL DEFAULT 0,
    "totcost" REAL DEFAULT 0,
    "pu" REAL DEFAULT 0,
    "cv" REAL DEFAULT 0,
    "fce" REAL DEFAULT 0,
    "fc" REAL DEFAULT 0,
    "mc" REAL DEFAULT 0,
    "tatc" REAL DEFAULT 0,
    "FCDet" TEXT DEFAULT 'Fuel costs',
    "MCDet" TEXT DEFAULT 'Maintenance costs',
    "DateStart" TEXT DEFAULT '01/03/2013',
    "DateEnd" TEXT DEFAULT '28/02/2014'
);
INSERT INTO "traveldeduction" DEFAULT VALUES;

-- The fortnightly and weekly printout: one row that a print from either window
-- overwrites, captions in the chosen language beside the figures.
CREATE TABLE "IRP5Week" (
    "TypeAM" TEXT DEFAULT '',
    "Employee" TEXT DEFAULT '',
    "Age" TEXT DEFAULT '',
    "AgeNum" INTEGER DEFAULT 0,
    "Sal" TEXT DEFAULT '',
    "SalNum" REAL DEFAULT 0,
    "DirFees" TEXT DEFAULT '',
    "DirFeesNum" REAL DEFAULT 0,
    "TravAll" TEXT DEFAULT '',
    "RecBefNum" REAL DEFAULT 0,
    "Bonus" TEXT DEFAULT '',
    "BonusNum" REAL DEFAULT 0,
    "MedExp" TEXT DEFAULT '',
    "MedExpNum" REAL DEFAULT 0,
    "PenCont" TEXT DEFAULT '',
    "PenContNum" REAL DEFAULT 0,
    "RACont" TEXT DEFAULT '',
    "RAContNum" REAL DEFAULT 0,
    "SDate" TEXT DEFAULT '',
    "SDateNum" TEXT DEFAULT '',
    "EDate" TEXT DEFAULT '',
    "EDateNum" TEXT DEFAULT '',
    "UIFEMPE" TEXT DEFAULT '',
    "UIFEMPENum" REAL DEFAULT 0,
    "UIFEMPR" TEXT DEFAULT '',
    "UIFEMPRNum" REAL DEFAULT 0,
    "SDL" TEXT DEFAULT '',
    "SDLNum" REAL DEFAULT 0,
    "EOE" TEXT DEFAULT '',
    "Taxliability" TEXT DEFAULT '',
    "Taxliabilitynum" REAL DEFAULT 0,
    "EmpERMedAidCont" TEXT DEFAULT '',
    "EmpERMedAidContnum" REAL DEFAULT 0,
    "EmpEEMedAidCont" TEXT DEFAULT '',
    "EmpEEMedAidContnum" REAL DEFAULT 0,
    "AnnCalcBens3" TEXT DEFAULT '',
    "AnnCalcBens3num" INTEGER DEFAULT 0,
    "MedAidBens" TEXT DEFAULT '',
    "MedAidBensnum" INTEGER DEFAULT 0,
    "TaxCredit" TEXT DEFAULT '',
    "Taxcreditnum" REAL DEFAULT 0,
    "Total" TEXT DEFAULT '',
    "TotalNum" REAL DEFAULT 0,
    "FootTaxYear" TEXT DEFAULT '',
    "FootPrinted" TEXT DEFAULT '',
    "FootPageOf" TEXT DEFAULT ''
);
INSERT INTO "IRP5Week" DEFAULT VALUES;

-- The Spryla quick tax printout: one row, overwritten by each print. "TAXCOM4/2" is the
-- monthly tax commitment.
CREATE TABLE "spryla" (
    "AGE" INTEGER DEFAULT 0,
    "TAXINCOME" REAL DEFAULT 0,
    "TAXTOPAY" REAL DEFAULT 0,
    "MARGRATE" REAL DEFAULT 0,
    "PORTION" REAL DEFAULT 0,
    "TOTTAX" REAL DEFAULT 0,
    "REBATE" REAL DEFAULT 0,
    "TAXCOM4" REAL DEFAULT 0,
    "AVRATE" REAL DEFAULT 0,
    "AVRATEAFT" REAL DEFAULT 0,
    "TAXCOM4/2" REAL DEFAULT 0
);
INSERT INTO "spryla" DEFAULT VALUES;

-- The loan buster printout: the loan as agreed and with the extra voluntary payment.
CREATE TABLE "BondBust" (
    "PAmt" REAL DEFAULT 0,
    "Period" INTEGER DEFAULT 0,
    "IntRate" REAL DEFAULT 0,
    "MonRep" REAL DEFAULT 0,
    "TotIntPaid" REAL DEFAULT 0,
    "TotRep" REAL DEFAULT 0,
    "XtraPay" REAL DEFAULT 0,
    "Xper" INTEGER DEFAULT 0,
    "XMonRep" REAL DEFAULT 0,
    "XTotIntPaid" REAL DEFAULT 0,
    "XTotRep" REAL DEFAULT 0,
    "XTotSavings" REAL DEFAULT 0
);
INSERT INTO "BondBust" DEFAULT VALUES;

-- The loan comparison printout: one bond amount over 5, 10, 15, 20, 25 and 30 years.
CREATE TABLE "BondComp" (
    "PAmt" REAL DEFAULT 0,
    "IntRate" REAL DEFAULT 0,
    "MonRep1" REAL DEFAULT 0,
    "IntPaid1" REAL DEFAULT 0,
    "Total1" REAL DEFAULT 0,
    "MonRep2" REAL DEFAULT 0,
    "IntPaid2" REAL DEFAULT 0,
    "Total2" REAL DEFAULT 0,
    "MonRep3" REAL DEFAULT 0,
    "IntPaid3" REAL DEFAULT 0,
    "Total3" REAL DEFAULT 0,
    "MonRep4" REAL DEFAULT 0,
    "IntPaid4" REAL DEFAULT 0,
    "Total4" REAL DEFAULT 0,
    "MonRep5" REAL DEFAULT 0,
    "IntPaid5" REAL DEFAULT 0,
    "Total5" REAL DEFAULT 0,
    "MonRep6" REAL DEFAULT 0,
    "IntPaid6" REAL DEFAULT 0,
    "Total6" REAL DEFAULT 0
);
INSERT INTO "BondComp" DEFAULT VALUES;

-- The daily balance printout; the dates are day serials.
CREATE TABLE "DailyBal" (
    "CapAmount" REAL DEFAULT 0,
    "StartDate" INTEGER DEFAULT 0,
    "EndDate" INTEGER DEFAULT 0,
    "IntRate" REAL DEFAULT 0,
    "ANS1" REAL DEFAULT 0,
    "ANS2" INTEGER DEFAULT 0
);
INSERT INTO "DailyBal" DEFAULT VALUES;

-- The inflation projection printout.
CREATE TABLE "Inflation" (
    "PresCost" REAL DEFAULT 0,
    "Period" REAL DEFAULT 0,
    "InflaRate" REAL DEFAULT 0,
    "Ans1" REAL DEFAULT 0,
    "ANS2" REAL DEFAULT 0
);
INSERT INTO "Inflation" DEFAULT VALUES;

-- The loans printout: the solved loan, its totals while the window shows them, and the
-- schedule's kind ("Year" or "Month") when one is printed.
CREATE TABLE "Loans" (
    "Heading" TEXT DEFAULT '',
    "Num1" REAL DEFAULT 0,
    "Num2" REAL DEFAULT 0,
    "Num3" REAL DEFAULT 0,
    "Num4" REAL DEFAULT 0,
    "FinText1" TEXT DEFAULT '',
    "FinText1A" TEXT DEFAULT '',
    "FinNum1" REAL DEFAULT 0,
    "FinText2" TEXT DEFAULT '',
    "FinNum2" REAL DEFAULT 0,
    "YearMon" TEXT DEFAULT ''
);
INSERT INTO "Loans" DEFAULT VALUES;

-- The loans schedule: one row per month or per year, refilled by each print with one.
CREATE TABLE "Amort" (
    "Year" INTEGER DEFAULT 0,
    "Capital" REAL DEFAULT 0,
    "Interest" REAL DEFAULT 0,
    "Required" REAL DEFAULT 0
);

-- The monthly employees' tax printout (frmMonthly): captions in the chosen language
-- beside the figures.
CREATE TABLE "IRP5Mon" (
    "TypeAM" TEXT DEFAULT '',
    "Employee" TEXT DEFAULT '',
    "Age" TEXT DEFAULT '',
    "AgeNum" INTEGER DEFAULT 0,
    "Sal" TEXT DEFAULT '',
    "SalNum" REAL DEFAULT 0,
    "DirFees" TEXT DEFAULT '',
    "DirFeesNum" REAL DEFAULT 0,
    "TravAll" TEXT DEFAULT '',
    "TravOne" REAL DEFAULT 0,
    "TravTwo" REAL DEFAULT 0,
    "Bonus" TEXT DEFAULT '',
    "BonusNum" REAL DEFAULT 0,
    "MedExp" TEXT DEFAULT '',
    "MedExpNum" REAL DEFAULT 0,
    "PenCont" TEXT DEFAULT '',
    "PenContNum" REAL DEFAULT 0,
    "RACont" TEXT DEFAULT '',
    "RAContNum" REAL DEFAULT 0,
    "SDate" TEXT DEFAULT '',
    "SDateNum" TEXT DEFAULT '01/03/2013',
    "EDate" TEXT DEFAULT '',
    "EDateNum" TEXT DEFAULT '31/03/2013',
    "UIFEMPE" TEXT DEFAULT '',
    "UIFEMPENum" REAL DEFAULT 0,
    "UIFEMPR" TEXT DEFAULT '',
    "UIFEMPRNum" REAL DEFAULT 0,
    "SDL" TEXT DEFAULT '',
    "SDLNum" REAL DEFAULT 0,
    "EOE" TEXT DEFAULT '',
    "Taxliability" TEXT DEFAULT '',
    "Taxliabilitynum" REAL DEFAULT 0,
    "TaxCredit" TEXT DEFAULT '',
    "Taxcreditnum" REAL DEFAULT 0,
    "EmpERMedAidCont" TEXT DEFAULT '',
    "EmpERMedAidContnum" REAL DEFAULT 0,
    "EmpEEMedAidCont" TEXT DEFAULT '',
    "EmpEEMedAidContnum" REAL DEFAULT 0,
    "AnnCalcBens3" TEXT DEFAULT '',
    "AnnCalcBens3num" INTEGER DEFAULT 0,
    "MedAidBens" TEXT DEFAULT '',
    "MedAidBensnum" INTEGER DEFAULT 0,
    "Total" TEXT DEFAULT '',
    "TotalNum" REAL DEFAULT 0,
    "TravTaxable" TEXT DEFAULT '',
    "FootTaxYear" TEXT DEFAULT '',
    "FootPrinted" TEXT DEFAULT '',
    "FootPageOf" TEXT DEFAULT ''
);
INSERT INTO "IRP5Mon" DEFAULT VALUES;

-- The annual employees' tax printout (frmAnnual), with the members of each month.
CREATE TABLE "IRP5Ann" (
    "TypeAM" TEXT DEFAULT '',
    "Employee" TEXT DEFAULT '',
    "Age" TEXT DEFAULT '',
    "AgeNum" INTEGER DEFAULT 0,
    "Sal" TEXT DEFAULT '',
    "SalNum" REAL DEFAULT 0,
    "DirFees" TEXT DEFAULT '',
    "DirFeesNum" REAL DEFAULT 0,
    "Bonus" TEXT DEFAULT '',
    "BonusNum" REAL DEFAULT 0,
    "TravAll" TEXT DEFAULT '',
    "RecBefNum" REAL DEFAULT 0,
    "MedExp" TEXT DEFAULT '',
    "MedExpNum" REAL DEFAULT 0,
    "PenCont" TEXT DEFAULT '',
    "PenContNum" REAL DEFAULT 0,
    "RACont" TEXT DEFAULT '',
    "RAContNum" REAL DEFAULT 0,
    "SDate" TEXT DEFAULT '',
    "SDateNum" TEXT DEFAULT '01/03/2013',
    "EDate" TEXT DEFAULT '',
    "EDateNum" TEXT DEFAULT '28/02/2014',
    "SITE" TEXT DEFAULT '',
    "SITENum" REAL DEFAULT 0,
    "PAYE" TEXT DEFAULT '',
    "PAYENum" REAL DEFAULT 0,
    "Taxliability" TEXT DEFAULT '',
    "Taxliabilitynum" REAL DEFAULT 0,
    "TaxCredit" TEXT DEFAULT '',
    "Taxcreditnum" REAL DEFAULT 0,
    "NumOFBens" TEXT DEFAULT '',
    "EmpERMedAidCont" TEXT DEFAULT '',
    "EmpERMedAidContnum" REAL DEFAULT 0,
    "EmpEEMedAidCont" TEXT DEFAULT '',
    "EmpEEMedAidContnum" REAL DEFAULT 0,
    "AnnCalcBens3" TEXT DEFAULT '',
    "AnnCalcBens3num" INTEGER DEFAULT 0,
    "AnnCalcBens4" TEXT DEFAULT '',
    "AnnCalcBens4num" INTEGER DEFAULT 0,
    "AnnCalcBens5" TEXT DEFAULT '',
    "AnnCalcBens5num" INTEGER DEFAULT 0,
    "AnnCalcBens6" TEXT DEFAULT '',
    "AnnCalcBens6num" INTEGER DEFAULT 0,
    "AnnCalcBens7" TEXT DEFAULT '',
    "AnnCalcBens7num" INTEGER DEFAULT 0,
    "AnnCalcBens8" TEXT DEFAULT '',
    "AnnCalcBens8num" INTEGER DEFAULT 0,
    "AnnCalcBens9" TEXT DEFAULT '',
    "AnnCalcBens9num" INTEGER DEFAULT 0,
    "AnnCalcBens10" TEXT DEFAULT '',
    "AnnCalcBens10num" INTEGER DEFAULT 0,
    "AnnCalcBens11" TEXT DEFAULT '',
    "AnnCalcBens11num" INTEGER DEFAULT 0,
    "AnnCalcBens12" TEXT DEFAULT '',
    "AnnCalcBens12num" INTEGER DEFAULT 0,
    "AnnCalcBens1" TEXT DEFAULT '',
    "AnnCalcBens1num" INTEGER DEFAULT 0,
    "AnnCalcBens2" TEXT DEFAULT '',
    "AnnCalcBens2num" INTEGER DEFAULT 0,
    "MedAidBens" TEXT DEFAULT '',
    "MedAidBensnum" INTEGER DEFAULT 0,
    "Total" TEXT DEFAULT '',
    "TotalNum" REAL DEFAULT 0,
    "EOE" TEXT DEFAULT '',
    "FootTaxYear" TEXT DEFAULT '',
    "FootPrinted" TEXT DEFAULT '',
    "FootPageOf" TEXT DEFAULT ''
);
INSERT INTO "IRP5Ann" DEFAULT VALUES;

-- The daily employees' tax printout (frmDaily).
CREATE TABLE "IRP5Day" (
    "TypeAM" TEXT DEFAULT '',
    "Employee" TEXT DEFAULT '',
    "Age" TEXT DEFAULT '',
    "AgeNum" INTEGER DEFAULT 0,
    "Sal" TEXT DEFAULT '',
    "SalNum" REAL DEFAULT 0,
    "DirFees" TEXT DEFAULT '',
    "DirFeesNum" REAL DEFAULT 0,
    "TravAll" TEXT DEFAULT '',
    "RecBefNum" REAL DEFAULT 0,
    "Bonus" TEXT DEFAULT '',
    "BonusNum" REAL DEFAULT 0,
    "MedExp" TEXT DEFAULT '',
    "MedExpNum" REAL DEFAULT 0,
    "PenCont" TEXT DEFAULT '',
    "PenContNum" REAL DEFAULT 0,
    "RACont" TEXT DEFAULT '',
    "RAContNum" REAL DEFAULT 0,
    "UIFEMPE" TEXT DEFAULT '',
    "UIFEMPENum" REAL DEFAULT 0,
    "UIFEMPR" TEXT DEFAULT '',
    "UIFEMPRNum" REAL DEFAULT 0,
    "SDL" TEXT DEFAULT '',
    "SDLNum" REAL DEFAULT 0,
    "EOE" TEXT DEFAULT '',
    "Taxliability" TEXT DEFAULT '',
    "Taxliabilitynum" REAL DEFAULT 0,
    "EmpERMedAidCont" TEXT DEFAULT '',
    "EmpERMedAidContnum" REAL DEFAULT 0,
    "EmpEEMedAidCont" TEXT DEFAULT '',
    "EmpEEMedAidContnum" REAL DEFAULT 0,
    "AnnCalcBens3" TEXT DEFAULT '',
    "AnnCalcBens3num" INTEGER DEFAULT 0,
    "MedAidBens" TEXT DEFAULT '',
    "MedAidBensnum" INTEGER DEFAULT 0,
    "TaxCredit" TEXT DEFAULT '',
    "Taxcreditnum" REAL DEFAULT 0,
    "Total" TEXT DEFAULT '',
    "TotalNum" REAL DEFAULT 0,
    "FootTaxYear" TEXT DEFAULT '',
    "FootPrinted" TEXT DEFAULT '',
    "FootPageOf" TEXT DEFAULT ''
);
INSERT INTO "IRP5Day" DEFAULT VALUES;

-- The company car printout: one row per car of the list, emptied and refilled by every
-- print (no row installed). The last three fields carry the list's totals and, on the
-- last car's row only, the heading the printout shows them under.
CREATE TABLE "compcar" (
    "CarNum" INTEGER DEFAULT 0,
    "CMVMaxNum" INTEGER DEFAULT 0,
    "CCRegNumber" TEXT DEFAULT '',
    "CCMake" TEXT DEFAULT '',
    "CCModel" TEXT DEFAULT '',
    "CCPrice" REAL DEFAULT 0,
    "MaintIncluded" TEXT DEFAULT '',
    "CCMonths" REAL DEFAULT 0,
    "EndMileage" REAL DEFAULT 0,
    "StartMileage" REAL DEFAULT 0,
    "TotalDistance" REAL DEFAULT 0,
    "BusDistance" REAL DEFAULT 0,
    "ActualExpEmployee" REAL DEFAULT 0,
    "SARSTable" TEXT DEFAULT '',
    "FuelReimbEmployer" REAL DEFAULT 0,
    "EmpPaidInsurance" REAL DEFAULT 0,
    "EmpPaidLicence" REAL DEFAULT 0,
    "EmpPaidMaintenance" REAL DEFAULT 0,
    "Actual3802" REAL DEFAULT 0,
    "FB3802ThisCar" REAL DEFAULT 0,
    "AdjustTaxableInc" REAL DEFAULT 0,
    "SARSDeductionClaim" REAL DEFAULT 0,
    "PrivateDistance" REAL DEFAULT 0,
    "TrueInclusion" REAL DEFAULT 0,
    "FuelComponent" REAL DEFAULT 0,
    "Arr_FuelClaim" REAL DEFAULT 0,
    "TotAddExpense" REAL DEFAULT 0,
    "FuelExp" REAL DEFAULT 0,
    "BussMilage" TEXT DEFAULT '',
    "YearOfManfact" TEXT DEFAULT '',
    "CCStartDate" TEXT DEFAULT '',
    "CCEndDate" TEXT DEFAULT '',
    "IRP53802" REAL DEFAULT 0,
    "MonFB80" REAL DEFAULT 0,
    "MonFB20" REAL DEFAULT 0,
    "FortFB80" REAL DEFAULT 0,
    "FortFB20" REAL DEFAULT 0,
    "WeekFB80" REAL DEFAULT 0,
    "WeekFB20" REAL DEFAULT 0,
    "TotAdjustTaxableInc" REAL DEFAULT 0,
    "TotAdjustTaxableIncSARS" REAL DEFAULT 0,
    "TotalsTxt" TEXT DEFAULT ''
);
