#include "soil/pycurveoutputdialog.h"

namespace {
PyCurveOutputDialog* boundDialog = nullptr;
}

void setPyCurveOutputDialog(PyCurveOutputDialog* dialog) { boundDialog = dialog; }
PyCurveOutputDialog* pyCurveOutputDialog() { return boundDialog; }
