#pragma once
// The price or rate a source gives for a fixed-income ticker at a date, per process or scenario
// code: kept one by one, loaded from a separated file (all of it or nothing), copied from one date
// to another, checked against the prepayable holdings of the company and printed.

#include <QDialog>
#include <QWidget>
#include <functional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace core {
class Database;
class Query;
}

namespace tsa::params {

// The values of a date, source and code, ordered by ticker: (ticker, value).
QList<QPair<QString, double>> tickerValues(TDateTime fecha, const QString& fuente, const QString& proceso);
// Replaces the value of (source, ticker, date, code).
void replaceTickerValue(core::Database& db, const QString& fuente, const QString& nemotecnico,
                        TDateTime fecha, double valor, const QString& proceso);
// Replaces the values of the destination date and code (of the source only, when given) by those
// of the origin date.
void copyTickerValues(core::Database& db, TDateTime origen, TDateTime destino, const QString& fuente,
                      const QString& proceso);
// The prepayable tickers the company holds at the date among the instruments chosen under
// ("TAS_X_NEMO", "VAL_INST") that have no value of the source and code at that date.
QStringList tickersWithoutValue(TDateTime fecha, const QString& fuente, const QString& proceso);

class TFrm_InpOutTasaPromedioPorNemotecnico : public QDialog {
    Q_OBJECT
  public:
    explicit TFrm_InpOutTasaPromedioPorNemotecnico(QWidget* parent = nullptr);

    QLineEdit* edFecha_Cierre = nullptr;
    QLineEdit* edNemotecnico = nullptr;
    QToolButton* btnNemotecnico = nullptr;
    QLineEdit* ed_Precio = nullptr;
    QPushButton* BTN_Aceptar = nullptr;

    void allowTicker(bool allowed);

  protected:
    void done(int result) override;
};

class TFrm_PrecioTasaPorNemotecnico : public QWidget {
    Q_OBJECT
  public:
    explicit TFrm_PrecioTasaPorNemotecnico(QWidget* parent = nullptr);

    QLabel* Label_Proceso = nullptr;
    QComboBox* ed_Cod_proceso = nullptr;
    QLineEdit* edFecha_Precios = nullptr;
    QComboBox* edTipo_Precio = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLineEdit* Ed_Nemotecnico = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Imprimir = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Lbl_Fecha_Hasta = nullptr;
    QLineEdit* edFecha_Hasta = nullptr;
    QPushButton* BTN_Aceptar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;
    QLineEdit* FilenameEdit = nullptr;
    QPushButton* BTN_Carga = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* BtnTXTVig = nullptr;
    QPushButton* Btn_Valida = nullptr;
    core::MemTable T_Errores;

    void setCode(const QString& code);
    QString code() const;
    bool copyMode() const { return copyMode_; }

    void SpeedButton1Click();
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    void BTN_EliminarClick();
    void Button1Click();
    bool BTN_AceptarClick();
    void BTN_CancelarClick();
    bool BTN_CargaClick();
    void BtnTXTVigClick();
    void Btn_ValidaClick();
    void BTN_ImprimirClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool codeGiven();
    bool dateGiven();
    bool sourceGiven();
    TDateTime fecha() const;
    QString fuente() const;
    QString currentTicker() const;
    // One statement on the ticker's row of the date, source and process shown, in a transaction of
    // its own; bindMore binds what the statement takes besides the row's key.
    void execOnTickerRow(const QString& sql, const QString& ticker,
                         const std::function<void(core::Query&)>& bindMore = {});
    void list(const QString& positionOn = {});
    void setCopyMode(bool on);
    QHBoxLayout* buildTools();
    QGridLayout* buildKeys();
    void buildGrid(QVBoxLayout* layout);
    QToolButton* buildLoad(QVBoxLayout* layout);
    // The value dialog: the window's date, the ticker (typed when allowed) and the value.
    bool askValue(QString& ticker, double& value, bool tickerAllowed);

    QStandardItemModel* model_ = nullptr;
    bool configured_ = false;
    bool copyMode_ = false;
    bool listed_ = false;
};

}  // namespace tsa::params
