#pragma once

#include "serial/serialnumberconverter.h"

#include <QList>
#include <QWidget>

#include <memory>

class QClipboard;

namespace Ui {
struct FormSerialConverter;
}

// A small window of its own that converts among a device's serial number, IP address and MAC
// address, and copies any of the three as text.
class FormSerialConverter : public QWidget
{
    Q_OBJECT

public:
    explicit FormSerialConverter(QWidget *parent = nullptr);
    ~FormSerialConverter() override;

    // Converts from the serial number (0), the IP address (1) or the MAC address (2) row, then
    // shows the result in every field.
    void convert(int source);
    // The form is built when the window is first shown: most sessions never open it.
    void setVisible(bool visible) override;

public slots:
    void on_buttonSerial_clicked();
    void on_buttonIP_clicked();
    void on_buttonMAC_clicked();
    // The copy buttons copy the last conversion, not what the fields show now.
    void on_buttonCopySerial_clicked();
    void on_buttonCopyIP_clicked();
    void on_buttonCopyMAC_clicked();

private:
    Ui::FormSerialConverter &form();

    QList<int> ipAddress;
    QList<int> macAddress;
    int serialNumber = 100001;
    std::unique_ptr<Ui::FormSerialConverter> ui; // built by form()
    SerialNumberConverter converter;
    QClipboard *clipboard = nullptr;
};
