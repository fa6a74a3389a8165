#pragma once

#include "builder/ardenicsystembuilder.h"

#include <QList>

// The wizard's 25 inputs, listed once, in the order of the requirements they set: each by its
// widget's object name, its kind, the key of its wizard file line and the requirement it holds.
struct WizardInput
{
    enum class Kind {
        Check, // a check box holding a flag
        Spin, // a spin box holding a count
        Channels, // the channel list: none, 512 or 1024
        Capacity, // the PWM capacity list: 4 or 6 amperes
        Fiber, // one of the three exclusive fiber buttons; "none" holds no flag
    };
    // How a flag stands on its wizard file line; a count stands as a decimal integer.
    enum class FlagText {
        TrueFalse, // "TRUE" or "FALSE", read in any letter case
        OneZero, // "1" or "0", read as set when the integer is not 0
    };

    const char *objectName;
    Kind kind;
    const char *fileKey; // nullptr for "fiber none", which has no line
    bool SbRequirements::*flag = nullptr;
    int SbRequirements::*count = nullptr;
    FlagText flagText = FlagText::TrueFalse;
};

const QList<WizardInput> &wizardInputs();

// What the inputs hold when the window opens and after Clear All: nothing, RDM checked.
SbRequirements startRequirements();
