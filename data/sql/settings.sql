-- The settings database: the one settings record, with the values a new installation
-- starts from. Percentages are percent numbers, UIFLimit is rand a month, the inclusion
-- rates are fractions and CompCarMPYesNo is 0 (no) or 1 (yes).

-- The version of these tables, kept in the file. Raise it with every change of a table: a
-- program then finds the users' settings older than its installed defaults and brings
-- them up to these tables, keeping every value a user saved.
PRAGMA user_version = 1;

CREATE TABLE "Setup" (
    "PensionCont"       REAL NOT NULL DEFAULT 0,
    "EmployerPenCont"   REAL NOT NULL DEFAULT 0,
    "EmployeeUIF"       REAL NOT NULL DEFAULT 0,
    "EmployerUIF"       REAL NOT NULL DEFAULT 0,
    "SkillLevy"         REAL NOT NULL DEFAULT 0,
    "ProvCont"          REAL NOT NULL DEFAULT 0,
    "EmployerProvCont"  REAL NOT NULL DEFAULT 0,
    "UIFLimit"          REAL NOT NULL DEFAULT 0,
    "TAIncRate8020"     REAL NOT NULL DEFAULT 0,
    "CompCarFBRate8020" REAL NOT NULL DEFAULT 0,
    "CompCarMPYesNo"    INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "Setup" ("PensionCont", "EmployerPenCont", "EmployeeUIF", "EmployerUIF", "SkillLevy",
                     "ProvCont", "EmployerProvCont", "UIFLimit", "TAIncRate8020", "CompCarFBRate8020",
                     "CompCarMPYesNo")
VALUES (0, 0, 1, 1, 1, 0, 0, 14872, 0.8, 0.8, 1);
