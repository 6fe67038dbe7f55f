#pragma once
// The captions that the periodic tax windows' print records share, each once, in English
// and Afrikaans. A record's table names such a caption by its field (Caption("PenCont"));
// the captions that are a window's own stay in its table.

#include "platform/printcaption.h"

namespace gravon {

inline constexpr PrintCaption kPeriodicCaptions[] = {
    {"Employee", " For : ", "Vir : "},
    {"Age", "Age : ", "Ouderdom : "},
    {"Sal", "Remuneration/salary", "Besoldiging"},
    {"DirFees", "Commissions", "Kommissie"},
    {"TravAll", "Travel allowance ", "Reistoelae "},
    {"Bonus", "Bonus", "Bonus"},
    {"MedExp", "Medical expenses", "Mediese onkoste"},
    {"PenCont", "Allowable pension contributions", "Toelaatbare pension bydrae"},
    {"RACont", "Allowable R/A contributions", "Toelaatbare U/T bydrae"},
    {"SDate", "Start date", "Begin datum"},
    {"EDate", "End date", "Eind datum"},
    {"UIFEMPE", "U.I.F. contribution employee", "U.I.F. bydrae werknemer"},
    {"UIFEMPR", "U.I.F. contribution employer", "U.I.F. bydrae werkgewer"},
    {"SDL", "S.D.L.", "S.D.L."},
    {"EOE", "(E.& O.E.)", "(B.& F.W.)"},
    {"Taxliability", "Tax liability", "Belasting verpligting"},
    {"TaxCredit", "Tax credit", "Belastingkrediet"},
    {"EmpERMedAidCont", "Employer's med aid contrib.", "Werkgewer se bydrae aan mediesefonds"},
    {"EmpEEMedAidCont", "Employee's med aid contrib.", "Werknemer se bydrae aan mediesefonds"},
    {"AnnCalcBens3", "Medical aid fund beneficiaries", "Getal mediesefondslede en afhanklikes"},
    {"MedAidBens", "Med Aid contribution deduction", "Mediesfondsbydrae afrekking"},
    {"Total", "Total tax deduction", "Totaal belasting"},
};

}  // namespace gravon
