#pragma once
// "Mantención de Tramos Antigüedad de Deuda": the debt-ageing brackets of a process per period of
// validity, found, inserted, modified, saved and deleted. Browse (read-only) after opening, Find,
// Save and Cancel; Insert and Modify edit until Save or Cancel.

#include <QWidget>

#include "core/DateTime.h"
#include "ifrs_notes/DebtBrackets.h"

#include "core/QtForward.h"

class TFrm_TramosAntiguedadDeuda : public QWidget {
    Q_OBJECT
  public:
    explicit TFrm_TramosAntiguedadDeuda(QWidget* parent = nullptr);

    QLabel* Label_Proceso = nullptr;
    QComboBox* ed_Cod_proceso = nullptr;
    QLineEdit* edFechaDesde = nullptr;
    QLineEdit* edFechaHasta = nullptr;
    QToolButton* BTN_Busca_Castigos = nullptr;
    QTableWidget* Grilla = nullptr;  // Tramo, Desde, Hasta
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Salir = nullptr;
    TDateTime fFecha_Aux = 0;

    // False when there is no default process: the window said so and closes.
    bool FormShow();
    void BTN_Busca_CastigosClick();
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    void BTN_ConfirmaClick();
    void BTN_EliminarClick();
    void BTN_CancelaClick();
    void Elimina1Click();

    // Shows a stored period's brackets.
    void showPeriod(const ifrs_notes::DebtPeriod& period);
    bool editing() const { return editing_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString proceso() const;
    void setEditing(bool on, bool startEditable);
    void fillGrid(const std::vector<ifrs_notes::DebtBracket>& brackets);
    void clearAll();
    void keepSpareRow();

    bool editing_ = false;
};
