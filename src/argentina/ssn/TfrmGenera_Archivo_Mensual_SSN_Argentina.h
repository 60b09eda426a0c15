#pragma once
// "Generación Archivo Mensual SSN": the stock, fixed-term deposits and deferred-payment cheques of
// a GAAP closing, as their windows stored them, delivered in one monthly file.

#include <QWidget>

#include "argentina/ssn/SsnClosingPanel.h"

class TfrmGenera_Archivo_Mensual_SSN_Argentina : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmGenera_Archivo_Mensual_SSN_Argentina(QWidget* parent = nullptr);
    ~TfrmGenera_Archivo_Mensual_SSN_Argentina() override;

    QLineEdit* edFecha_Cierre = nullptr;
    QPushButton* BtnBuscaFechaCierre = nullptr;
    QPushButton* Btn_JSON = nullptr;
    QPushButton* BTN_Salir = nullptr;

    void FormShow();
    void BtnBuscaFechaCierreClick();
    void Btn_JSONClick();

    const argentina::ssn::GaapClosing& closing() const { return panel_.closing; }

  protected:
    // A delivery of a closing's stored data sets in one file: the window's name, caption and writer.
    using WriteFile = void (*)(const argentina::ssn::GaapClosing&, const QString&);
    TfrmGenera_Archivo_Mensual_SSN_Argentina(const QString& objectName, const QString& caption,
                                             WriteFile write, QWidget* parent);

    void showEvent(QShowEvent* event) override;

  private:
    WriteFile write_;
    argentina::ssn::SsnClosingPanel panel_;
    bool shown_ = false;
};
