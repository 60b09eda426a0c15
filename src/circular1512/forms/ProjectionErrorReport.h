#pragma once
// The errors of a maturity projection or coupon calculation run, previewed under the user's company
// and titled with the cut-off date as typed. The windows of both runs print them alike.

#include <QString>

class QWidget;
class TReport_ErroresValStock;

void previewProjectionErrors(QWidget* owner, TReport_ErroresValStock& report, const QString& sFecha_Corte);
