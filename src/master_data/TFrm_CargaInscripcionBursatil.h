#pragma once
// The load of stock-exchange registrations from a separated file: each good line replaces the
// registration of its validity date, issuer, instrument and series.

#include "master_data/StepLoadWindow.h"

namespace master_data {

class TFrm_CargaInscripcionBursatil : public StepLoadWindow {
    Q_OBJECT
  public:
    explicit TFrm_CargaInscripcionBursatil(QWidget* parent = nullptr);

  protected:
    std::optional<StepError> loadLine(const QStringList& fields, core::Database& db) override;
    QString statusText() const override { return QStringLiteral("Cargando Inscripciones Bursatiles "); }
    QString modulo() const override { return QStringLiteral("Carga Inscripciones Bursátiles"); }
    QString errorTitle() const override { return QStringLiteral("ERRORES EN CARGA INSCRIPCIONES BURSATILES"); }
};

}  // namespace master_data
