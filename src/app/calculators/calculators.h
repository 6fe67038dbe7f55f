#pragma once
// What the main window asks of the calculators module. The calculator windows, with the
// window builder, the report engine and the databases they bring (QtSql, QtPrintSupport),
// live in a module of their own (gravon_calculators) that the main window loads from beside
// the executable on the first command that needs it, so that none of it is loaded while
// the program starts.

#include <QtPlugin>

class QObject;
class QString;
class QWidget;

namespace gravon {

struct AppContext;
class ChildWindow;
class ProgramFolder;
class ReportControl;

class Calculators {
public:
    virtual ~Calculators() = default;

    // The program's one report control over the print database of `folder`, owned by
    // `owner`.
    virtual ReportControl* MakeReportControl(const ProgramFolder& folder, QObject* owner) = 0;
    // A new calculator window of the class `window` ("frmMonthly") on `app`, whose report
    // control is set; null for a class that is no calculator's.
    virtual ChildWindow* Create(const QString& window, AppContext& app) = 0;
    // The printer dialog on `report`'s printer, over `parent`. Nothing is passed or read
    // back; a cancel is not reported.
    virtual void PrinterSetup(ReportControl& report, QWidget* parent) = 0;
};

}  // namespace gravon

#define GRAVON_CALCULATORS_IID "za.co.gravon.Gravon2014.Calculators/1.0"
Q_DECLARE_INTERFACE(gravon::Calculators, GRAVON_CALCULATORS_IID)
