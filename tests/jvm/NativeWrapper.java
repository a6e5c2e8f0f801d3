package @JAVA_ROOT@.lib;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Hashtable;
import java.util.TreeMap;

/** A bridge class with a few real methods, each of which tells in Java's own words what it was given. */
public class NativeWrapper {
    private static String heard = "";

    public static native void nativeInputDialogConfirmed(String text);
    public static native void nativeClickedButtonAtIndex(int serial, int index);
    public static native String nativeGetAutoFollowUid();
    public static native boolean nativeIAPEnabled();
    public static native int nativeGetChannalID();

    public static void load(String path) {
        System.load(path);
    }

    public static String takeHeard() {
        return heard;
    }

    public static void callNatives() {
        nativeInputDialogConfirmed("金币\uD83D\uDC1F");
        nativeClickedButtonAtIndex(1, 1);
        heard = nativeGetAutoFollowUid().equals("月\uD83C\uDF19") + " " + nativeIAPEnabled() + " " + nativeGetChannalID();
    }

    public static String getStringForKey(String key, String fallback) {
        return key == null ? null : key.length() + key + fallback;
    }

    public static boolean getBooleanForKey(String key, boolean fallback) {
        return !fallback;
    }

    public static float getFloatForKey(String key, float fallback) {
        return fallback * 2;
    }

    public static int getIntegerForKey(String key, int fallback) {
        return Integer.parseInt(key);
    }

    public static void submitAchievement(String id, double percent) {
        heard = id + " " + percent;
    }

    public static void showAlertView(int serial, String title, String message, String[] buttons) {
        heard = serial + " " + title + " " + message + " " + Arrays.toString(buttons);
    }

    public static void shareItem(Hashtable<String, Object> item) {
        heard = (Integer) item.get("shareType") + 1 + " " + new TreeMap<>(item);
    }

    public static void logEvent(String name, Hashtable<String, String> parameters) {
        heard = name + " " + parameters.size();
    }

    public static ArrayList<Hashtable<String, Object>> querySQLToGetPlayerEntities(String statement) {
        ArrayList<Hashtable<String, Object>> rows = new ArrayList<>();
        for (int i = 0; i < 100; ++i) {
            Hashtable<String, Object> row = new Hashtable<>();
            row.put("ZGAMECOUNT", i);
            row.put("ZSIGNNUM", 1L << 40);
            row.put("ZTOTALGAMETIME", 1.5f);
            row.put("ZNAME", statement);
            rows.add(row);
        }
        return rows;
    }
}
