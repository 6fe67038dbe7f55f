#pragma once
// The edit controls a calculator window is built from, in one include: number, date and
// text boxes, labels, buttons, spinners, option buttons, check boxes and frames, with
// the window's fonts, twips placement and keyboard order. Each control takes its
// objectName (the control's name in the window, "numAge", "Label1_2") and its place in
// twips.

#include "platform/buttons.h"
#include "platform/controlwindow.h"
#include "platform/datebox.h"
#include "platform/frame.h"
#include "platform/looks.h"
#include "platform/numbox.h"
#include "platform/spinner.h"
#include "platform/taborder.h"
#include "platform/textcontrols.h"
#include "platform/twips.h"
