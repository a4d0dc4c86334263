// Browser tests of the web game: Debian's Chromium (never a downloaded browser), a phone-sized
// touch screen, a fresh browser context for every test. e2e/run serves the site and sets BASE_URL.
import { defineConfig } from '@playwright/test';
import { chromiumArgs, chromiumOnPath, phone } from './chromium.mjs';

export default defineConfig({
  testDir: './tests',
  testMatch: '**/*.test.mjs',
  outputDir: '../build/e2e-results',
  timeout: 30_000,
  expect: { timeout: 5_000 },
  fullyParallel: true,
  workers: process.env.CI ? 4 : undefined,
  forbidOnly: !!process.env.CI,
  reporter: [['list']],
  use: {
    ...phone,
    baseURL: process.env.BASE_URL,
    serviceWorkers: 'block',
    trace: 'retain-on-failure',
    launchOptions: { executablePath: chromiumOnPath(), args: chromiumArgs },
  },
});
