/* dialog_snapshot RES BMP: makes the first dialog of the compiled resources RES
   as an application would (Windows' dialog manager, from its template), saves
   its client area as drawn to the bitmap file BMP and prints, one line each
   (UTF-8, fields apart by tabs, texts with \t \n \r \\ escaped):

       dialog  WIDTH  HEIGHT
       control  ID  CLASS  X  Y  WIDTH  HEIGHT  TEXT      (client pixels, in z-order)

   Built with winegcc and run under Wine by the workbench. Window classes that
   nothing registers (the application's own) get a plain stand-in first, and an
   icon static shows the stock application icon, as the icon itself is not among
   the resources. */
/* windows.h first: the other headers need its types */
#include <windows.h>

#include <commctrl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void put_text(const WCHAR* s, int n)
{
    static char buf[65536];
    int i, len = WideCharToMultiByte(CP_UTF8, 0, s, n < 0 ? lstrlenW(s) : n, buf, sizeof buf - 1, NULL, NULL);
    for (i = 0; i < len; i++) {
        char c = buf[i];
        if (c == '\t')
            fputs("\\t", stdout);
        else if (c == '\n')
            fputs("\\n", stdout);
        else if (c == '\r')
            fputs("\\r", stdout);
        else if (c == '\\')
            fputs("\\\\", stdout);
        else
            putchar(c);
    }
}

/* the first RT_DIALOG of a .res file: 32-bit sizes, then type and name (each
   0xFFFF + ordinal or a string), aligned to 4 bytes */
static const BYTE* find_dialog(const BYTE* p, const BYTE* end)
{
    while (p + 32 <= end) {
        DWORD data = *(const DWORD*)p, header = *(const DWORD*)(p + 4);
        const WORD* type = (const WORD*)(p + 8);
        if (header < 32 || header > (DWORD)(end - p) || data > (DWORD)(end - p) - header)
            return NULL;
        if (type[0] == 0xffff && type[1] == 5 && data > 0)
            return p + header;
        p += header + ((data + 3) & ~3u);
    }
    return NULL;
}

static const WORD* skip_sz_or_ord(const WORD* p)
{
    if (*p == 0xffff)
        return p + 2;
    while (*p)
        p++;
    return p + 1;
}

static void ensure_class(const WCHAR* name, BOOL dialog)
{
    WNDCLASSEXW wc;
    if (GetClassInfoExW(GetModuleHandleW(NULL), name, &wc) || GetClassInfoExW(NULL, name, &wc))
        return;
    memset(&wc, 0, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = dialog ? DefDlgProcW : DefWindowProcW;
    wc.cbWndExtra = dialog ? DLGWINDOWEXTRA : 0;
    wc.hInstance = GetModuleHandleW(NULL);
    wc.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

/* registers a stand-in for every class the template names that nobody has */
static void ensure_classes(const WORD* p)
{
    BOOL ex = p[1] == 0xffff;
    DWORD style = ex ? *(const DWORD*)(p + 6) : *(const DWORD*)p;
    int n, i;
    p += ex ? 8 : 4;
    n = *p++;
    p += 4;
    p = skip_sz_or_ord(p); /* menu */
    if (*p != 0 && *p != 0xffff)
        ensure_class((const WCHAR*)p, TRUE);
    p = skip_sz_or_ord(p);
    p = skip_sz_or_ord(p); /* caption */
    if (style & DS_SETFONT) {
        p += ex ? 3 : 1;
        p = skip_sz_or_ord(p);
    }
    for (i = 0; i < n; i++) {
        p = (const WORD*)(((UINT_PTR)p + 3) & ~(UINT_PTR)3);
        p += ex ? 12 : 9;
        if (*p != 0xffff && *p != 0)
            ensure_class((const WCHAR*)p, FALSE);
        p = skip_sz_or_ord(p);
        p = skip_sz_or_ord(p); /* text */
        if (*p)
            p += *p / sizeof(WORD);
        p++;
    }
}

static INT_PTR CALLBACK proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    return m == WM_INITDIALOG;
}

static void pump(DWORD ms)
{
    DWORD start = GetTickCount();
    MSG msg;
    while (GetTickCount() - start < ms) {
        while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    }
}

static int save_bitmap(HWND dlg, int cw, int ch, const char* path)
{
    BITMAPINFOHEADER bi;
    BITMAPFILEHEADER bf;
    POINT origin = {0, 0};
    HDC screen = GetDC(NULL), mem = CreateCompatibleDC(screen);
    void* bits = NULL;
    HBITMAP bmp;
    FILE* f;
    int ok = 0;
    memset(&bi, 0, sizeof bi);
    bi.biSize = sizeof bi;
    bi.biWidth = cw;
    bi.biHeight = ch;
    bi.biPlanes = 1;
    bi.biBitCount = 32;
    bi.biCompression = BI_RGB;
    bmp = CreateDIBSection(mem, (BITMAPINFO*)&bi, DIB_RGB_COLORS, &bits, NULL, 0);
    if (bmp && bits) {
        SelectObject(mem, bmp);
        ClientToScreen(dlg, &origin);
        BitBlt(mem, 0, 0, cw, ch, screen, origin.x, origin.y, SRCCOPY);
        GdiFlush();
        memset(&bf, 0, sizeof bf);
        bf.bfType = 0x4d42;
        bf.bfOffBits = sizeof bf + sizeof bi;
        bf.bfSize = bf.bfOffBits + (DWORD)cw * ch * 4;
        if ((f = fopen(path, "wb"))) {
            ok = fwrite(&bf, sizeof bf, 1, f) == 1 && fwrite(&bi, sizeof bi, 1, f) == 1 &&
                 fwrite(bits, 4, (size_t)cw * ch, f) == (size_t)cw * ch;
            ok = fclose(f) == 0 && ok;
        }
        DeleteObject(bmp);
    }
    DeleteDC(mem);
    ReleaseDC(NULL, screen);
    return ok;
}

int main(int argc, char** argv)
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, 0xffff};
    HMODULE mod = GetModuleHandleW(NULL);
    WNDCLASSW hc = {0};
    HWND host, dlg, w;
    RECT c;
    FILE* f;
    BYTE* res;
    const BYTE* tmpl;
    long size;
    if (argc < 3) {
        fprintf(stderr, "usage: dialog_snapshot RES BMP\n");
        return 2;
    }
    if (!(f = fopen(argv[1], "rb"))) {
        fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    fseek(f, 0, SEEK_END);
    size = ftell(f);
    fseek(f, 0, SEEK_SET);
    res = malloc(size > 0 ? size : 1);
    if (size <= 0 || fread(res, 1, size, f) != (size_t)size) {
        fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    fclose(f);
    if (!(tmpl = find_dialog(res, res + size))) {
        fprintf(stderr, "no dialog among the resources\n");
        return 2;
    }

    InitCommonControlsEx(&icc);
    LoadLibraryA("riched20.dll");
    LoadLibraryA("riched32.dll");
    LoadLibraryA("msftedit.dll");
    ensure_classes((const WORD*)tmpl);
    /* an owner, so that child-style templates (property pages) are made too */
    hc.lpfnWndProc = DefWindowProcW;
    hc.hInstance = mod;
    hc.lpszClassName = L"SnapshotHost";
    RegisterClassW(&hc);
    host = CreateWindowW(L"SnapshotHost", L"host", WS_OVERLAPPEDWINDOW, 0, 0, 1600, 1200, NULL, NULL, mod, NULL);
    dlg = CreateDialogIndirectParamW(mod, (LPCDLGTEMPLATEW)tmpl, host, proc, 0);
    if (!dlg) {
        fprintf(stderr, "Windows did not make the dialog (error %u)\n", (unsigned)GetLastError());
        return 3;
    }

    for (w = GetWindow(dlg, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        WCHAR cls[256];
        GetClassNameW(w, cls, 256);
        if (!lstrcmpiW(cls, L"Static") && (GetWindowLongW(w, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
            !SendMessageW(w, STM_GETICON, 0, 0))
            SendMessageW(w, STM_SETICON, (WPARAM)LoadIconW(NULL, (LPCWSTR)IDI_APPLICATION), 0);
    }
    /* A child-style dialog is drawn as a window of its own; either is drawn at the
       screen's corner, in front, so that the picture is what it shows. */
    if (GetWindowLongW(dlg, GWL_STYLE) & WS_CHILD)
        SetParent(dlg, NULL);
    SetWindowPos(dlg, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    RedrawWindow(dlg, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pump(400);

    GetClientRect(dlg, &c);
    printf("dialog\t%d\t%d\n", (int)c.right, (int)c.bottom);
    for (w = GetWindow(dlg, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        WCHAR cls[256];
        static WCHAR text[32768];
        RECT r;
        int len;
        GetClassNameW(w, cls, 256);
        GetWindowRect(w, &r);
        MapWindowPoints(NULL, dlg, (POINT*)&r, 2);
        len = GetWindowTextW(w, text, 32768);
        if (len > 0 && text[0] == 0xffff)
            len = 0; /* a picture's ordinal, no text */
        printf("control\t%d\t", GetDlgCtrlID(w));
        put_text(cls, -1);
        printf("\t%d\t%d\t%d\t%d\t", (int)r.left, (int)r.top, (int)(r.right - r.left), (int)(r.bottom - r.top));
        put_text(text, len);
        printf("\n");
    }
    fflush(stdout);
    if (c.right > 0 && c.bottom > 0 && !save_bitmap(dlg, c.right, c.bottom, argv[2])) {
        fprintf(stderr, "cannot write %s\n", argv[2]);
        return 4;
    }
    DestroyWindow(dlg);
    DestroyWindow(host);
    return 0;
}
