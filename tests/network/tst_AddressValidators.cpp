// SPDX-FileCopyrightText: 2026 The PYXRuntime developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "AddressText.h"
#include "PYXIPv4Validator.h"
#include "PYXIPv6Validator.h"

#include <QtTest/QtTest>

using namespace PYXRuntime;

class tst_AddressValidators : public QObject
{
    Q_OBJECT
private slots:
    void texts();
    void pastedForms();
};

void tst_AddressValidators::texts()
{
    const PYXIPv4Validator ipv4(nullptr);
    const PYXIPv6Validator ipv6(nullptr);
    // "<text> -> <fixed>", or a text that stays.
    const auto rows = [&](bool bIPv6, QValidator::State state, std::initializer_list<const char *> texts) {
        const QValidator &validator = bIPv6 ? static_cast<const QValidator &>(ipv6) : ipv4;
        for (const char *text : texts) {
            const QStringList parts = QString(text).split(" -> ");
            QString fixed = parts[0];
            int position = 0;
            QVERIFY2(validator.validate(fixed, position) == state, text);
            validator.fixup(fixed);
            QCOMPARE(fixed, parts.last());
        }
    };
    rows(false, QValidator::Acceptable, {"0.0.0.0", "255.255.255.255", "010.001.2.3 -> 10.1.2.3"});
    rows(false, QValidator::Intermediate,
         {" -> 0.0.0.0", ". -> 0.0.0.0", "10 -> 10.0.0.0", "10. -> 10.0.0.0", "10.1 -> 10.1.0.0",
          "10.1.2. -> 10.1.2.0", "10.0..1 -> 10.0.0.1", ".1.2.3 -> 0.1.2.3", "192.168.1.300 -> 192.168.1.255",
          "1.2.3.99999999999999999999 -> 1.2.3.255"});
    rows(false, QValidator::Invalid,
         {"1.2.3.4.5", "1.2.3.4\n", " 1.2.3.4", "1.2.3.a", "-1.2.3.4", "1.2.3.\u0664"});
    rows(true, QValidator::Acceptable,
         {"::", "FD00::0001 -> fd00::1", "1:2:3:4:5:6:7:8", "1:2:3:4:5:6:7:: -> 1:2:3:4:5:6:7:0",
          "::ffff:10.0.0.1", "1:2:3:4:5:6:010.0.0.1 -> 1:2:3:4:5:6:a00:1", "fe80::1%eth0"});
    rows(true, QValidator::Intermediate,
         {" -> ::", ": -> ::", "1 -> 1::", "2001:db8 -> 2001:db8::", "2001:db8: -> 2001:db8::", ":1 -> ::1",
          ":1:2:3:4:5:6:7 -> 0:1:2:3:4:5:6:7", "1::2: -> 1::2:0", ":1::2 -> 0:1::2", "12345:: -> ffff::",
          "00001:: -> 1::", "::ffff:10.0 -> ::ffff:10.0.0.0", "::ffff:10.0.0.256 -> ::ffff:10.0.0.255",
          "1:10.0.0.1 -> 1::a00:1", "fe80::1% -> fe80::1", "fe80%eth0 -> fe80::%eth0"});
    rows(true, QValidator::Invalid,
         {":::", "1::2::3", "1:2:3:4:5:6:7:8:", "1:2:3:4:5:6:7::8", "1:2:3:4:5:6:7:8:9", "10.0.0.1",
          "::10.0.0.0.1", "::1.2:3", "::a.2", "::g", " ::1", "::1 ", "[::1]", "::1/64", "%e%", "::1\n"});
}

void tst_AddressValidators::pastedForms()
{
    const auto rows = [](const char *address, std::initializer_list<const char *> texts) {
        for (const char *text : texts)
            QVERIFY2(addressFromText(QString::fromUtf8(text)).toString() == address, text);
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
    QVERIFY(addressFromText(QString(5'000'000, ':')).isNull());
}

QTEST_APPLESS_MAIN(tst_AddressValidators)
#include "tst_AddressValidators.moc"
