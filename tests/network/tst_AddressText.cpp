// SPDX-FileCopyrightText: 2026 The PYXRuntime developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "AddressText.h"

#include <QtTest/QtTest>

using namespace PYXRuntime;

class tst_AddressText : public QObject
{
    Q_OBJECT
private slots:
    void pastedForms_data();
    void pastedForms();
};

void tst_AddressText::pastedForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    const auto rows = [](const char *address, std::initializer_list<const char *> texts) {
        for (const char *text : texts)
            QTest::addRow("%s", text) << QString::fromUtf8(text) << QString(address);
    };
    rows("10.0.0.5", {"10.0.0.5", " 10.0.0.5\r\n", "\u00a010.0.0.5\t", "[10.0.0.5]", "<10.0.0.5>",
                      "\"10.0.0.5\"", "10.0.0.5:8080", "[10.0.0.5]:8080", "10.0.0.5/24", "http://10.0.0.5",
                      "http://10.0.0.5:80/a:b/?c", "10.0.0.5:80/index.html", "ftp://me:secret@10.0.0.5/",
                      "https://10.0.0.5#end", "010.0.00.005", "http://010.0.0.5/"});
    rows("::1", {"::1", "[::1]", "[::1]:80", " [ ::1 ] ", "http://[::1]:80/", "::1/128", "http://[0:0::1]"});
    rows("fe80::1%eth0",
         {"fe80::1%eth0", "[fe80::1%eth0]:80", "http://[fe80::1%25eth0]/", "fe80::1%eth0/64"});
    rows("", {"", " ", "station", "http://station/", "http://station/10.0.0.5", "10.0.0", "10.0.0.256",
              "10.0.0.5:", "10.0.0.5:80a", "10.0.0.5:65536", "[::1", "[::1]x", "[::1]:99999999999",
              "::1:::", "10.0.0.5 10.0.0.6", "http://10.0.0.5@station/", "10.0.0.5:80:90"});
    QTest::newRow("endless") << QString(5'000'000, ':') << "";
}

void tst_AddressText::pastedForms()
{
    QFETCH(QString, text);
    QTEST(addressFromText(text).toString(), "address");
}

QTEST_APPLESS_MAIN(tst_AddressText)
#include "tst_AddressText.moc"
