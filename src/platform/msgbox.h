#pragma once
// Message boxes: a text, an icon, OK only, and a title; a box with no title of its own
// carries the application's title "Gravon 2014".

#include <QString>

#include "store/storeresult.h"

class QWidget;

namespace gravon {

inline const QString kAppTitle = QStringLiteral("Gravon 2014");

enum class MsgIcon { None, Critical, Exclamation, Information, Question };

// Modal; returns when the user closes it. Safe against the parent's window closing (or
// being destroyed) meanwhile: the calculator window it belongs to stays alive until the
// box has gone. Returns false when that window closed while the box was open, so the
// handler that showed it can stop.
bool MsgBox(QWidget* parent, const QString& text, MsgIcon icon = MsgIcon::None, const QString& title = {});

// What a store call has to tell, shown with MsgBox: a failure with the critical icon, a
// note of a success with the information icon; nothing after a plain success. Returns as
// MsgBox does (true when nothing was shown).
bool TellStoreResult(QWidget* parent, const StoreResult& result);

// TellStoreResult for a write that the caller goes on from: true when the write succeeded
// (its note, if any, shown) and the window is still open.
bool TellWritten(QWidget* parent, const StoreResult& result);

// How many message boxes MsgBox has shown since the program started.
unsigned long long MsgBoxesShown();

}  // namespace gravon
