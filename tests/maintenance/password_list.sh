#!/bin/sh
# How password_list.xls was made, once, from password_list.csv: LibreOffice Calc converts the
# list to a workbook, then a Basic macro in a throwaway profile opens that workbook and saves
# it again with the password "parola" (the headless conversion alone cannot set one). The
# workbook is checked in; tests never run this script.
#
#   tests/maintenance/password_list.sh      (needs soffice: libreoffice-calc-nogui)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
profile="file://$work/profile"

soffice -env:UserInstallation="$profile" --headless --infilter=CSV:59,34,76,1 \
  --convert-to xls --outdir "$work" "$here/password_list.csv" >/dev/null

cat >"$work/profile/user/basic/Standard/Module1.xba" <<'MACRO'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "module.dtd">
<script:module xmlns:script="http://openoffice.org/2000/script" script:name="Module1" script:language="StarBasic">
Sub SaveWithPassword(source As String, target As String, password As String)
    Dim load(0) As New com.sun.star.beans.PropertyValue
    load(0).Name = &quot;Hidden&quot;
    load(0).Value = True
    Dim document As Object
    document = StarDesktop.loadComponentFromURL(ConvertToURL(source), &quot;_blank&quot;, 0, load())
    Dim save(1) As New com.sun.star.beans.PropertyValue
    save(0).Name = &quot;FilterName&quot;
    save(0).Value = &quot;MS Excel 97&quot;
    save(1).Name = &quot;Password&quot;
    save(1).Value = password
    document.storeToURL(ConvertToURL(target), save())
    document.close(True)
End Sub
</script:module>
MACRO

soffice -env:UserInstallation="$profile" --headless \
  "macro:///Standard.Module1.SaveWithPassword(\"$work/password_list.xls\",\"$work/protected.xls\",\"parola\")"
test -s "$work/protected.xls"
cp "$work/protected.xls" "$here/password_list.xls"
